/*
 * Runs the fusion screen and the one list that serves for both the target and the materials.
 * PickTarget and PickMaterial describe their list in a ListInfo, and the sub menu takes from it
 * what to show, what may be decided on and whom to tell. The pick returns through that callback
 * into fusion_, and UpdateDisplay then redraws both panels. A long press on the decide button
 * opens the animation window and carries out the fusion.
 */
#include "workshop/haniwa/fusion/enhance_menu.hpp"

#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "menu/lists/item_lists.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/haniwa/fusion/enhance_displays.hpp"
#include "workshop/haniwa/fusion/fusion_window.hpp"

namespace game {

void enhanceHaniwaSubMenu::InitSet() {
  HaniwaMenuSub::InitSet();
  sameHaniwaToggle->changed.Subscribe(this, [this](bool) {
    SoundManager::PlaySubButton();
    // The rebuilt list may no longer hold the picked haniwa, so the decide button first goes back
    // to its state for no pick.
    SlotUnselected();
    // The condition is chosen by the toggle's state when it is made, so a flip of the toggle needs
    // a new one.
    bagHaniwaList->SetInListConditions(GetInListConditions());
    bagHaniwaList->UpdateListWhileOpenList(false);
  });
}

void enhanceHaniwaSubMenu::OpenMenu() {
  HaniwaMenuSub::OpenMenu();
  // While the target itself is picked there is nothing to compare parts with, so the toggle is
  // hidden. It may still be on from before, which is why GetInListConditions checks the target
  // too.
  sameHaniwaToggle->GetNode().SetActive(info_.targetHaniwaInfo != nullptr);
}

HaniwaMenuSub::Condition enhanceHaniwaSubMenu::GetInListConditions() const {
  if (!info_.targetHaniwaInfo || !sameHaniwaToggle->IsOn()) return info_.inListConditions;
  // Holds a copy of the info, so a later SetListInfo can't change a condition that the list is
  // still using.
  return [info = info_](const HaniwaInfo& haniwa) {
    return info.inListConditions(haniwa) &&
           HaniwaFusion::HaveSameParts(haniwa, *info.targetHaniwaInfo);
  };
}

void enhanceHaniwaSubMenu::SlotSelected() {
  const Condition& allowed = info_.checkDecideButtonInteractable;
  ShowDecideButton(true, selectLocString);
  // A haniwa can be listed and still not be open to a decision; the button then shows but does not
  // react.
  decideButton->SetInteractable(!allowed || allowed(*Picked()));
}

void enhanceHaniwaSubMenu::SlotUnselected() {
  ShowDecideButton(info_.unselectIsActive, removeLocString);
  // SlotSelected may have left the button disabled, and it would stay so when it is needed for
  // removing.
  decideButton->SetInteractable(true);
}

void enhanceHaniwaSubMenu::OnClickDecide() {
  // With nothing picked this passes null, which OnSelectTarget and OnSelectMat store like any
  // pick, so the target or slot becomes empty.
  info_.onSelectHaniwaMethod(Picked());
  MainMenu<enhanceHaniwaMenu>().Manager().ClickBackButton();
}

void enhanceHaniwaMenu::InitSet() {
  HaniwaMenuMain::InitSet();
  enhanceHaniwaTarget->InitSet(*this);
  enhanceHaniwaMaterial->InitSet(*this);
  decideButton->OnLongPressListener.Subscribe(this, &enhanceHaniwaMenu::OnClickDecide);
}

void enhanceHaniwaMenu::OpenMenu() {
  HaniwaMenuMain::OpenMenu();
  TutorialManager::PlayTutorial(TutorialName::HaniwaFusion, 1);
  lvLimitLocStrEvent->SetVariable("Max", HaniwaFusion::MaxPlusLv());
  OnSelectTarget(nullptr);
}

void enhanceHaniwaMenu::UpdateDisplay() {
  enhanceHaniwaTarget->UpdateDisplay(fusion_);
  enhanceHaniwaMaterial->UpdateDisplay(fusion_);
  decideButton->GetNode().SetActive(fusion_.IsReady());
}

void enhanceHaniwaMenu::PickTarget() {
  OpenList({.inListConditions =
                [this](const HaniwaInfo& haniwa) { return fusion_.OffersAsTarget(haniwa); },
            .onSelectHaniwaMethod = [this](HaniwaPtr haniwa) { OnSelectTarget(std::move(haniwa)); },
            .unselectIsActive = fusion_.target != nullptr});
}

void enhanceHaniwaMenu::PickMaterial(int index) {
  OpenList({.inListConditions =
                [this](const HaniwaInfo& haniwa) { return fusion_.OffersAsMaterial(haniwa); },
            .onSelectHaniwaMethod =
                [this, index](HaniwaPtr haniwa) { OnSelectMat(index, std::move(haniwa)); },
            .unselectIsActive = fusion_.materials.at(index) != nullptr,
            .checkDecideButtonInteractable = HaniwaFusion::MayUseUp,
            .targetHaniwaInfo = fusion_.target});
}

void enhanceHaniwaMenu::OpenList(enhanceHaniwaSubMenu::ListInfo info) {
  SoundManager::PlaySubButton();
  // The info must be in place before OpenMenu, which reads it for the toggle. The cast is
  // unchecked, so this menu's sub menu has to be an enhanceHaniwaSubMenu.
  static_cast<enhanceHaniwaSubMenu&>(*subMenu).SetListInfo(std::move(info));
  subMenu->OpenMenu();
}

void enhanceHaniwaMenu::OnSelectTarget(HaniwaPtr haniwa) {
  // Assigns a whole new fusion, which drops the materials as well: they were picked for the old
  // target, and the new one could be among them.
  fusion_ = {.target = std::move(haniwa)};
  UpdateDisplay();
}

void enhanceHaniwaMenu::OnSelectMat(int index, HaniwaPtr haniwa) {
  fusion_.materials.at(index) = std::move(haniwa);
  UpdateDisplay();
}

void enhanceHaniwaMenu::OnClickDecide() {
  if (!fusion_.IsReady()) return;
  // The window gets a copy of the target made before Fuse, so it still has the old levels to show
  // once the real haniwa has changed. Fusing first would lose them.
  enhanceHaniwaAnimWindow->Open(
      {.target = fusion_.target->DisplayCopy(), .materials = fusion_.materials});
  fusion_.Fuse();
  playerEquipInfo::Entity().SetEquip(false);
}

}  // namespace game
