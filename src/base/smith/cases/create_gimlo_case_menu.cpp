/*
 * Lets the player pick an ore and a count, pays the ores and has the window make the case. The
 * picked ore and the count are the menu's state: SetOre changes the first, UpdateDisplay takes the
 * second from the slider. When the window closes, both the pick and the list are brought in line
 * with what is left in the bag.
 */
#include "base/smith/cases/create_gimlo_case_menu.hpp"

#include <fmt/format.h>

#include "base/smith/cases/new_case_window.hpp"
#include "base/smith/ore_pick_list.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/slider.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {
namespace {

// Filters the list and also decides whether the pick survives a creation, so a kept ore can pay
// for at least the minimum of 10.
bool HasEnough(const OreData* ore) {
  return GeneralBagOre::HaveEnoughOre(ore, createGimloCaseMenu::UseOreMin);
}

}  // namespace

void createGimloCaseMenu::InitSet(buildingMenu_Smith& menu) {
  smithMenuBase::InitSet(menu);
  countSlider->changed.Subscribe(this, [this](float) { UpdateDisplay(); });
  decideButton->OnLongPressListener.Subscribe(this, &createGimloCaseMenu::CreateGimloCase);
  oreList->OnPickListener.Subscribe(this, &createGimloCaseMenu::SetOre);
  getCase->OnCloseListener.Subscribe(this, &createGimloCaseMenu::OnCloseGetWindow);
}

void createGimloCaseMenu::OpenMenu() {
  smithMenuBase::OpenMenu();
  UpdateList();
  SetOre(nullptr);
}

void createGimloCaseMenu::SetOre(const OreData* oreData) {
  setOreData_ = oreData;
  const bool picked = oreData != nullptr;
  decideButton->SetInteractable(picked);
  countSlider->interactable = picked;
  setOb->SetActive(picked);
  notSetTextOb->SetActive(!picked);
  // The rest reads the ore, so it must not run for null.
  if (!picked) return;

  setOreImage->SetSprite(oreData->oreSprite);
  for (const auto& image : useOresImages) image->SetSprite(oreData->oreSprite);
  oreGroupText->SetText(oreData->oreGroup->GetLocString_Name());
  // The count carries over from the ore picked before; UpdateDisplay then lowers it if the bag has
  // fewer of this one.
  countSlider->SetValueSilently(oreUseCount_);
  UpdateDisplay();
}

void createGimloCaseMenu::UpdateList() { oreList->UpdateDisplay(HasEnough); }

void createGimloCaseMenu::UpdateDisplay() {
  const int owned = GeneralBagOre::GetOreCount(setOreData_);
  // Owning 14 with the slider at 18 sets it to 14, and "×0" is shown as left.
  if (countSlider->Value() > owned) countSlider->SetValueSilently(owned);
  const int count = RoundToInt(countSlider->Value());
  if (count != oreUseCount_) SoundManager::PlayOneShot(changeCountSound);
  oreUseCount_ = count;

  setOreCountText->SetText(fmt::format("×{}", owned - count));
  useOreCountText->SetText(std::to_string(count));
  // The first 10 pictures are never switched, as 10 is the least that can be used. A count of 13
  // adds those at 10, 11 and 12.
  for (int i = UseOreMin; i < UseOreMax; ++i) useOresImages[i]->GetNode().SetActive(i < count);
}

void createGimloCaseMenu::CreateGimloCase() {
  if (!setOreData_ || !GeneralBagOre::HaveEnoughOre(setOreData_, oreUseCount_)) return;
  // Pays first, since GetGimloCase makes the case without checking or taking ores.
  GeneralBagOre::UseOre(setOreData_, oreUseCount_);
  getCase->GetGimloCase(setOreData_, oreUseCount_);
}

void createGimloCaseMenu::OnCloseGetWindow() {
  // From 25 ores, using 18 leaves 7, which is below the minimum, so the pick is cleared.
  SetOre(HasEnough(setOreData_) ? setOreData_ : nullptr);
  UpdateList();
}

}  // namespace game
