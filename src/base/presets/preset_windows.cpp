/*
 * Handles the two windows in which a preset is registered, deleted or used. Open stores the target
 * index and fills the preview, and Target looks the preset up by that index each time. After their
 * own work, all actions end in the base DoAction, which redraws the cards, animates the changed
 * one and closes the window.
 */
#include "base/presets/preset_windows.hpp"

#include "base/presets/preset_equip_display.hpp"
#include "base/presets/preset_menu.hpp"
#include "core/buttons/long_press_button.hpp"
#include "engine/text/label.hpp"
#include "player/companions/player_pet_haniwas.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/views/item_views.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"
#include "workshop/totems/totem_pole.hpp"

namespace game {

void MySetMenuSubWindow::InitSetWindow(buildingMenu_Myset& menu) {
  menu_ = menu;
  decideButton->OnLongPressListener.Subscribe(this, &MySetMenuSubWindow::DoAction);
  backButton->OnClickListener.Subscribe(this, &MySetMenuSubWindow::Close);
}

void MySetMenuSubWindow::Open(int mysetIndex) {
  targetMysetIndex_ = mysetIndex;
  OpenWindow();
}

void MySetMenuSubWindow::DoAction() {
  menu_->UpdateSlotsDisplay();
  // Turns the preset index back into a place on the page: preset 6 is place 6 % 4 = 2.
  menu_->SlotActionAnim(targetMysetIndex_ % buildingMenu_Myset::kSlotsPerPage);
  CloseWindow(0);
}

MysetInfo& MySetMenuSubWindow::Target() const { return MysetManager::GetMySet(targetMysetIndex_); }

void mysetRegisterWindow::InitSetWindow(buildingMenu_Myset& menu) {
  MySetMenuSubWindow::InitSetWindow(menu);
  deleteButton->OnLongPressListener.Subscribe(this, &mysetRegisterWindow::Delete);
}

void mysetRegisterWindow::Open(int mysetIndex) {
  // The base call comes first because it sets the index that Target uses below.
  MySetMenuSubWindow::Open(mysetIndex);
  mysetEquipDisplay->SetDisplay(Loadout::Current());
  setnameInputField->SetText(Target().setName);
  // A preset without a first gimlo counts as empty here, so there is nothing to delete.
  deleteButton->GetNode().SetActive(Loadout::Of(Target()).IsUsable());
}

void mysetRegisterWindow::DoAction() {
  // The name is stored separately, as StoreIn does not touch it.
  Target().setName = setnameInputField->Text();
  Loadout::Current().StoreIn(Target());
  MySetMenuSubWindow::DoAction();
}

void mysetRegisterWindow::Delete() {
  // An empty Loadout writes NotSetNum into every entry. The name is kept, and the card's use
  // button turns off with the redraw.
  Loadout().StoreIn(Target());
  // The base version is named on purpose: this class's own DoAction would store the current
  // equipment again.
  MySetMenuSubWindow::DoAction();
}

void mysetUseWindow::Open(int mysetIndex) {
  MySetMenuSubWindow::Open(mysetIndex);
  mysetEquipDisplay->SetDisplay(Loadout::Of(Target()));
  detailText->SetVariable("Name", Target().setName);
  gimloImg->SetColor(playerEquipInfo::Entity().InfoByNumber(EquipNumber::Zero)->GimloColor);
}

void mysetUseWindow::DoAction() {
  // The equipment changes first, so that the pets, totems, ore tree and stats refreshed below
  // follow the new set.
  Loadout::Of(Target()).PutOn();
  // Pets and totem looks are refreshed once their tutorials have been played, and the ore tree
  // once it is unlocked.
  if (TutorialManager::TutorialPlayed(TutorialName::Haniwa))
    playerPetHaniwas::Entity().SetHaniwas();
  if (TutorialManager::TutorialPlayed(TutorialName::Totem)) setTotemLooks::Entity().SetLooks();
  if (SaveManager::saveDataGeneral->oreTreeUnlocked) oreTreeLook->UpdateWhenCaseChanged();
  // PutOn leaves rebuilding the run stats to its caller, which happens here.
  playerEquipInfo::Entity().SetEquip(false);
  MySetMenuSubWindow::DoAction();
}

}  // namespace game
