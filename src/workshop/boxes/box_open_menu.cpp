/*
 * Runs the box-opening page as a cycle of batches. Opening the page picks the big chest or
 * `ActiveSlots`, which shows the newest boxes still in the bag. The first tap takes the whole
 * batch out, each slot reports back through `OpenChest`, and the last report brings back the way
 * out and, if boxes remain, the next button. `unopenChestCount_` counts the batch down, and
 * `firstOpen_` tells whether its boxes are still in the bag.
 */
#include "workshop/boxes/box_open_menu.hpp"

#include <algorithm>

#include "core/buttons/custom_button.hpp"
#include "core/motion/screen_cover.hpp"
#include "engine/text/label.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/held_items.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/boxes/big_chest_menu.hpp"
#include "workshop/boxes/box_open_slot.hpp"

namespace game {
namespace {

constexpr float kButtonTime = 0.2f;

void PopIn(Node& node) { ScaleTo(node.SetScale(0).SetActive(true), 1.f, kButtonTime); }

}  // namespace

bool buildingMenu_BoxOpen::IsBigBoxMode() {
  return GeneralBagTreasureBox::GetBoxCount() >= BigBoxCount;
}

void buildingMenu_BoxOpen::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  for (const auto& slot : slots) slot->InitSet(*this);
  nextButton->OnClickListener.Subscribe(this, &buildingMenu_BoxOpen::OnClickNext);
  BoxOpenBigChestMenu->InitSet(*this);
  cantGetCaseText->SetVariable("Value", GeneralBagGimloCase::GimloCaseLimitCount);
  HeldItems::OnCountListener.Subscribe(this, &buildingMenu_BoxOpen::CountHeldBoxes);
}

void buildingMenu_BoxOpen::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  const bool big = IsBigBoxMode();
  noBoxOb->SetActive(false);
  normalOb->SetActive(!big);
  bigChestOb->SetActive(big);
  if (big) {
    BoxOpenBigChestMenu->OpenMenu();
  } else {
    ActiveSlots();
  }
  cantGetCaseText->GetNode().SetActive(GeneralBagGimloCase::CaseOverLimit());
}

void buildingMenu_BoxOpen::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  if (GeneralBagGimloCase::GetContentsSum() > 0) {
    TutorialManager::PlayTutorial(TutorialName::GameFlowGoToSmith, 1);
  }
}

void buildingMenu_BoxOpen::ActiveSlots() {
  const int boxCount = GeneralBagTreasureBox::GetBoxCount();
  nextButton->GetNode().SetActive(false);
  checkCaseTextOb->SetActive(false);
  explaLocStrEvent->SetText(boxCount > 0 ? openLocString : noLocString);
  noBoxOb->SetActive(boxCount == 0);
  firstOpen_ = true;

  for (const auto& slot : slots) slot->SetDeactive();
  unopenChestCount_ = std::min(boxCount, kSlotCount);
  for (int i = 0; i < unopenChestCount_; ++i) {
    // The newest box goes first: of 8 boxes, slots 0 to 5 get indices 7 down to 2, the same six
    // that `OnOpenTapChest` takes off the end.
    slots[i]->SetBox(GeneralBagTreasureBox::GetBoxInfo(boxCount - 1 - i));
  }
}

void buildingMenu_BoxOpen::OnOpenTapChest() {
  // Each slot calls this, but the batch must leave the bag once; a second pass would take boxes
  // that were not laid out.
  if (!firstOpen_) return;
  firstOpen_ = false;
  manager->BackButtonSetActive(false);
  cantGetCaseText->GetNode().SetActive(false);
  for (int i = 0; i < unopenChestCount_; ++i) GeneralBagTreasureBox::UseLastBox();
}

void buildingMenu_BoxOpen::OpenChest(bool wasCase) {
  if (wasCase && SaveManager::saveDataStatistics->CreatedGimloCount >= 1) {
    checkCaseTextOb->SetActive(true);
  }
  if (--unopenChestCount_ > 0) return;
  PopIn(manager->BackButtonTM());
  if (GeneralBagTreasureBox::GetBoxCount() > 0) PopIn(nextButton->GetNode());
}

void buildingMenu_BoxOpen::OnClickNext() {
  ScreenCover::SetActive(true);
  for (const auto& slot : slots) ScaleTo(slot, 0.f, kButtonTime);
  ScaleTo(manager->BackButtonTM(), 0.f, kButtonTime);
  ScaleTo(nextButton, 0.f, kButtonTime);
  // The wait of 0.3 s outlasts the 0.2 s shrink, so the slots are refilled while out of sight. The
  // back button stays shrunk until the new batch is opened.
  DelayedCall(*this, 0.3f, [this] {
    ScreenCover::SetActive(false);
    ActiveSlots();
  }).Unscaled();
}

void buildingMenu_BoxOpen::CountHeldBoxes(HeldItems& held) const {
  // Before the first tap the boxes are still in the bag, so nothing is added. After it, a box
  // whose reward is not yet drawn is held by its slot alone.
  if (firstOpen_) return;
  // The slots run from the newest box to the oldest, the bag the other way.
  for (int i = kSlotCount - 1; i >= 0; --i) {
    if (const auto& box = slots[i]->UnopenedBox()) held.boxes.push_back(*box);
  }
}

}  // namespace game
