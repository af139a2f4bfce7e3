/*
 * Trades 15 ores of one kind for a case with a random number of cells. The picked ore is the state
 * everything hangs on: the list reports a pick to SetOre, which redraws the panel and locks or
 * frees the button, and a long press on that button spends the ores and hands out the case. Each
 * opening starts with nothing picked.
 */
#include "base/smith/cases/ore_to_gimlo_case_menu.hpp"

#include <fmt/format.h>

#include "base/smith/cases/new_case_window.hpp"
#include "base/smith/ore_pick_list.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "engine/base/random.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void oreToGimloCaseMenu::InitSet(buildingMenu_Smith& menu) {
  smithMenuBase::InitSet(menu);
  countText->SetText(fmt::format("×{}", RequiredOreCount));
  decideButton->OnLongPressListener.Subscribe(this, &oreToGimloCaseMenu::GetGimloCase);
  oreList->OnPickListener.Subscribe(this, &oreToGimloCaseMenu::SetOre);
}

void oreToGimloCaseMenu::OpenMenu() {
  smithMenuBase::OpenMenu();
  SetOre(nullptr);
  UpdateList();
  TutorialManager::PlayTutorial(TutorialName::OreToGimloCase, 1);
}

void oreToGimloCaseMenu::SetOre(const OreData* oreData) {
  setOreData_ = oreData;
  setOb->SetActive(oreData != nullptr);
  notSetOb->SetActive(oreData == nullptr);
  decideButton->SetInteractable(HasEnough());
  if (!oreData) return;

  oreImage->SetSprite(oreData->oreSprite);
  oreGroupLocStrEvent->SetText(oreData->oreGroup->GetLocString_Name());
  bagCountText->SetText(fmt::format("/{}", GeneralBagOre::GetOreCount(oreData)));
  const CommonData& common = CommonData::Entity();
  countText->SetFontMaterial(HasEnough() ? common.textMat_countGreen : common.textMat_countRed);
}

bool oreToGimloCaseMenu::HasEnough() const {
  return setOreData_ && GeneralBagOre::HaveEnoughOre(setOreData_, RequiredOreCount);
}

void oreToGimloCaseMenu::UpdateList() {
  // The test asks for one ore, not 15, so an ore can be picked before there are enough; the red
  // count and the locked button then show the shortage.
  oreList->UpdateDisplay([](const OreData* ore) { return GeneralBagOre::HaveEnoughOre(ore, 1); });
}

void oreToGimloCaseMenu::GetGimloCase() {
  if (!HasEnough()) return;
  GeneralBagOre::UseOre(setOreData_, RequiredOreCount);
  oreToGimloCaseGet->GetGimloCase(setOreData_, Random::Int(kMinCells, kMaxCells + 1));
  // Picking the same ore again refreshes the count and the button: starting from 32 ores, two
  // presses leave 17 and then 2, and the button locks.
  SetOre(setOreData_);
  UpdateList();
}

}  // namespace game
