/*
 * Runs the exchange of one ore for another, with two displays, a list to pick from and an action
 * button. A click on a display makes it the target and swaps the home window for the list; the
 * picked ore goes to that target and the home window returns. The source has to be chosen first,
 * because the list for the other side is judged against it. UpdateInteractable follows each change
 * of ores or counts, so that the button agrees with CheckActionable.
 */
#include "base/smith/alchemy/alchemy_ore_menu.hpp"

#include <fmt/format.h>

#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/saved_progress.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr std::array kOreTypes{OreType::Metal, OreType::Gem};

bool IsOwned(const OreData* ore) { return GeneralBagOre::HaveEnoughOre(ore, 1); }

}  // namespace

void alchemyOreDisplay::SetOre(const OreData* oreData) {
  // Must run before UpdateCount, which reads the ore that is stored here.
  ChangeStats(DisplayStats::SetOre, oreData);
  oreImage->SetSprite(oreData->oreSprite);
  groupText->SetText(oreData->oreGroup->GetLocString_Name());
  UpdateCount();
}

void alchemyOreDisplay::UpdateCount() {
  countText->SetText(fmt::format("×{}", GeneralBagOre::GetOreCount(setOreData_)));
}

void alchemyOreDisplay::ChangeStats(DisplayStats stats, const OreData* oreData) {
  stats_ = stats;
  setOreData_ = oreData;
  for (size_t i = 0; i < statsObs.size(); ++i) {
    // The position in statsObs is the value of the state, so the nodes must be in the order of the
    // enum.
    statsObs[i]->SetActive(i == static_cast<size_t>(stats));
  }
}

void alchemyOreList::InitSet() {
  for (size_t i = 0; i < kOreTypes.size(); ++i) {
    sortButtons[i]->OnClickListener.Subscribe(this, [this, i] {
      sortOreType_ = kOreTypes[i];
      UpdateList();
    });
  }
}

void alchemyOreList::OpenList(OrePickList::Judge slotInteractableJudge, bool sortActive) {
  slotInteractableJudge_ = std::move(slotInteractableJudge);
  for (size_t i = 0; i < kOreTypes.size(); ++i) {
    sortButtons[i]->GetNode().SetActive(sortActive || kOreTypes[i] == sortOreType_);
  }
  UpdateList();
  GetNode().SetActive(true);
}

void alchemyOreList::UpdateList() {
  for (size_t i = 0; i < kOreTypes.size(); ++i) {
    const bool current = kOreTypes[i] == sortOreType_;
    sortButtons[i]->SetInteractable(!current);
    sortButtons[i]->GetNode().Require<Image>().SetSprite(current ? tabOnSprite : tabOffSprite);
  }
  // Two tests work together: this one decides which ores are listed, the judge which of them can
  // be picked. An ore that was used up is still listed, but IsOwned refuses it as a source.
  const auto shown = [this](const OreData* ore) {
    return ore->oreType == sortOreType_ && SavedProgress::HasGotOre(ore->DataID);
  };
  slots->UpdateDisplay(shown, slotInteractableJudge_);
}

void alchemyOreMenu::InitSet(buildingMenu_Smith& menu) {
  smithMenuBase::InitSet(menu);
  fromOreDisplay->GetNode().Require<Button>().clicked.Subscribe(this, &alchemyOreMenu::OnClickFrom);
  toOreDisplay->GetNode().Require<Button>().clicked.Subscribe(this, &alchemyOreMenu::OnClickTo);
  actionButton->OnClickListener.Subscribe(this, &alchemyOreMenu::OnClickAction);
  alchemyOreList->InitSet();
  alchemyOreList->slots->OnPickListener.Subscribe(this, &alchemyOreMenu::OnClickOreSlot);
}

void alchemyOreMenu::OpenMenu() {
  smithMenuBase::OpenMenu();
  fromOreDisplay->SetEmpty();
  // The other side stays locked until OnClickOreSlot has set a source.
  toOreDisplay->SetDisable();
  UpdateInteractable();
  TutorialManager::PlayTutorial(TutorialName::AlchemyOre, 1);
}

void alchemyOreMenu::OnClickFrom() { OpenList(*fromOreDisplay, IsOwned, true); }

void alchemyOreMenu::OnClickTo() {
  // Past this check a source is set, as the display leaves `Disable` only after one was picked;
  // the next line relies on that.
  if (toOreDisplay->Stats() == alchemyOreDisplay::DisplayStats::Disable) return;
  const int sourceID = fromOreDisplay->SetOreData()->DataID;
  // Only a lower DataID can be picked: with source 5, ore 4 passes and 5 does not. The ID is
  // copied, so the judge that the list keeps does not depend on the display.
  OpenList(*toOreDisplay, [sourceID](const OreData* ore) { return ore->DataID < sourceID; }, false);
}

void alchemyOreMenu::OpenList(alchemyOreDisplay& target, OrePickList::Judge judge,
                              bool sortActive) {
  SoundManager::PlaySubButton();
  targetDisplay_ = target;
  // While the list is open, the back button closes it instead of leaving the menu; CloseList ends
  // this with TakeBackButton.
  Manager().ChangeBackButtonAction([this] { CloseList(); });
  homeWindow->SetActive(false);
  alchemyOreList->OpenList(std::move(judge), sortActive);
}

void alchemyOreMenu::CloseList() {
  alchemyOreList->GetNode().SetActive(false);
  homeWindow->SetActive(true);
  TakeBackButton();
}

void alchemyOreMenu::OnClickOreSlot(const OreData* oreData) {
  CloseList();
  targetDisplay_->SetOre(oreData);
  // A new source drops the chosen result, which may no longer be lower: 4 fits under 5, but not
  // under 3.
  if (targetDisplay_ == fromOreDisplay) toOreDisplay->SetEmpty();
  UpdateInteractable();
}

bool alchemyOreMenu::CheckActionable() const {
  const OreData* source = fromOreDisplay->SetOreData();
  return source && IsOwned(source) && toOreDisplay->SetOreData();
}

void alchemyOreMenu::UpdateInteractable() { actionButton->SetInteractable(CheckActionable()); }

void alchemyOreMenu::OnClickAction() {
  if (!CheckActionable()) return;
  SoundManager::PlayOneShotRand(actionSound, 0.6f);
  GeneralBagOre::UseOre(fromOreDisplay->SetOreData(), 1);
  GeneralBagOre::AddOre(toOreDisplay->SetOreData(), 1);
  // Both ores stay chosen, so the exchange can be repeated. With 2 of the source, the second click
  // brings it to 0 and UpdateInteractable turns the button off.
  fromOreDisplay->UpdateCount();
  toOreDisplay->UpdateCount();
  UpdateInteractable();
}

}  // namespace game
