/*
 * Runs the warp shop, which sells warp machines in one half and sends the player to a placed one
 * in the other. OpenMenu refreshes both halves, so the list matches the machines saved for the
 * current ground. The list reuses its slots and keeps at most one selected, and the warp button
 * can be pressed only while one is. Warping hands the target to the machine creator, with a
 * callback that loads the ground and closes the menu.
 */
#include "base/warp_shop/warp_menu.hpp"

#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/text/label.hpp"
#include "ground/grid/ground_manager.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/warp/warp_machine_creator.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_data_ground.hpp"

namespace game {
namespace {

constexpr float kSelectedScale = 1.05f;

// Refers to the list of the current ground, so the result should not be kept while the ground may
// change.
const std::vector<Cell>& Machines() {
  return StageManager::CurrentGroundOtherSaveData().warpMachinePosList;
}

// Runs through the list backwards: with four machines, slot 0 is entry 3 and slot 3 is entry 0. An
// index past the end makes `at` throw.
Cell MachineOfSlot(int index) { return Machines().at(Machines().size() - 1 - index); }

}  // namespace

void warpMenuBuy::InitSet() { buyButton->OnLongPressListener.Subscribe(this, &warpMenuBuy::Buy); }

void warpMenuBuy::UpdateDisplay() {
  buyButton->SetInteractable(GeneralBagCoin::HaveEnoughCoin(WARPMACHINE_PRICE));
  currentCountText->SetVariable("Count", GeneralBagWarpMachine::GetCount());
}

void warpMenuBuy::Buy() {
  // Tested again at the press, since the button's state dates from the last UpdateDisplay.
  if (!GeneralBagCoin::HaveEnoughCoin(WARPMACHINE_PRICE)) return;
  SoundManager::PlayOneShot(SoundList::Entity().shopSound);
  GeneralBagCoin::UseCoin(WARPMACHINE_PRICE);
  GeneralBagWarpMachine::AddMachine(1);
  UpdateDisplay();
}

void warpMenuSlot::SetSelected(bool selected) {
  GetNode().SetScale(selected ? kSelectedScale : 1);
  selectedMark->SetActive(selected);
}

void warpMenuWarp::InitSet(BuildingMenuManager& manager) {
  manager_ = manager;
  warpButton->OnLongPressListener.Subscribe(this, &warpMenuWarp::Warp);
}

void warpMenuWarp::UpdateList() {
  // Comes first, while the selected slot still exists. After the list shrinks, the old index could
  // lie past its end.
  Select(kNoSlot);
  const int count = static_cast<int>(Machines().size());
  for (; std::ssize(warpMenuSlots_) > count; warpMenuSlots_.pop_back()) {
    warpMenuSlots_.back()->GetNode().SetActive(false).Destroy();
  }
  // Adds only what is missing: going from three machines to five creates slots 3 and 4. The
  // captured index stays right, because slots are added and removed only at the end.
  for (int index = static_cast<int>(warpMenuSlots_.size()); index < count; ++index) {
    Node& slot =
        warpMenuSlots_.emplace_back(Instantiate(slotTemplate, slotParent->GetNode()))->GetNode();
    slot.Require<CustomButton>().OnClickListener.Subscribe(this,
                                                           [this, index] { SlotSelected(index); });
  }
  // Reused slots need new text too, because in reversed order one more machine moves the others
  // along. A machine at y = -120 is shown as 120.
  for (int i = 0; i < count; ++i)
    warpMenuSlots_[i]->depthText->SetText(std::to_string(-MachineOfSlot(i).y));
  slotParent->SetLayout();
  emptyOb->SetActive(count == 0);
}

void warpMenuWarp::SlotSelected(int index) {
  // Worked out before Select changes the index. A second click on the same slot takes the
  // selection back.
  const bool again = index == selectedSlotIndex_;
  Select(again ? kNoSlot : index);
  const SoundList& sounds = SoundList::Entity();
  SoundManager::PlayOneShot(again ? sounds.unselectList : sounds.selectList);
}

void warpMenuWarp::Select(int index) {
  // The old slot is unmarked before its index is overwritten, which keeps two slots from being
  // marked at once.
  if (selectedSlotIndex_ != kNoSlot) warpMenuSlots_[selectedSlotIndex_]->SetSelected(false);
  selectedSlotIndex_ = index;
  if (index != kNoSlot) warpMenuSlots_[index]->SetSelected(true);
  warpButton->SetInteractable(index != kNoSlot);
}

void warpMenuWarp::Warp() {
  if (selectedSlotIndex_ == kNoSlot) return;
  // The cell is looked up now and captured by value, as is the manager. The callback then needs
  // neither the selection nor the machine list, which depends on the current ground.
  const Cell target = MachineOfSlot(selectedSlotIndex_);
  const auto afterFade = [manager = manager_, target] {
    GroundManager::Entity().FireLoadGroundMethod(target.y);
    manager->CloseMenu();
  };
  warpMachineCreator::Entity().WarpPlayer(target, afterFade, true);
}

void buildingMenu_Warp::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  warpMenuBuy->InitSet();
  warpMenuWarp->InitSet(buildingMenuManager);
}

void buildingMenu_Warp::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  warpMenuBuy->UpdateDisplay();
  warpMenuWarp->UpdateList();
}

}  // namespace game
