/*
 * Lets the player pick a case from the bag's list and destroy it with a long press, each one
 * adding a step to the recycle meter. The button follows the list's selection callbacks, and the
 * list is rebuilt after each deletion.
 */
#include "base/smith/recycle/recycle_gimlo_case_menu.hpp"

#include "base/smith/recycle/recycle_meter.hpp"
#include "base/smith/smith_menu.hpp"
#include "core/buttons/long_press_button.hpp"
#include "menu/lists/item_lists.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void recycleGimloCaseMenu::InitSet(buildingMenu_Smith& menu) {
  smithMenuBase::InitSet(menu);
  decideButton->OnLongPressListener.Subscribe(this, &recycleGimloCaseMenu::OnClickDecide);
  recycleMeter->InitSet();
  // The player may be back on the start screen by the time the reward comes.
  recycleMeter->OnRewardListener.Subscribe(&menu, &buildingMenu_Smith::UpdateSmithInfo);
}

void recycleGimloCaseMenu::OpenMenu() {
  smithMenuBase::OpenMenu();
  OpenList(true);
  TutorialManager::PlayTutorial(TutorialName::RecycleGimloCase, 1);
}

void recycleGimloCaseMenu::CloseMenu() {
  smithMenuBase::CloseMenu();
  bagGimloCaseList->CloseList();
}

void recycleGimloCaseMenu::OpenList(bool resetPos) {
  // A newly opened list starts with the button off until its callback reports a selection.
  decideButton->SetInteractable(false);
  bagGimloCaseList->OpenList(
      *listParent, [this] { decideButton->SetInteractable(true); },
      [this] { decideButton->SetInteractable(false); }, resetPos);
}

void recycleGimloCaseMenu::OnClickDecide() {
  const GimloCasePtr selected = bagGimloCaseList->GetSelectedInfo();
  // While the meter stands full its payout is pending, and another case would count past the last
  // bar.
  if (!selected || recycleMeter->whileAnim()) return;
  GeneralBagGimloCase::Delete(selected);
  // Reopening makes the list drop the deleted case; `resetPos` is false here, unlike on entering
  // the menu.
  bagGimloCaseList->CloseList();
  OpenList(false);
  recycleMeter->AddCount();
}

}  // namespace game
