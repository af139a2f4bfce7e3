/*
 * Runs the two screens behind the hub's buttons, both of which pick from a list of owned amulets.
 * The hub calls InitSet once to connect the clicks, then OpenMenu and CloseMenu around each visit.
 * A screen puts the list under its own listParent on opening and closes it on leaving. Slot
 * callbacks keep the action buttons in step with the selection.
 */
#include "workshop/amulet/amulet_sub_menus.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "menu/lists/item_lists.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/items/amulet_info.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/amulet/building_menu_amulet.hpp"
#include "workshop/amulet/stage/set_ore_menu.hpp"

namespace game {

void AmuletMenuSub::InitSet(buildingMenu_Amulet& hub) { hub_ = hub; }

void equipAmuletMenu::InitSet(buildingMenu_Amulet& hub) {
  AmuletMenuSub::InitSet(hub);
  actionButton->OnClickListener.Subscribe(this, &equipAmuletMenu::DoAction);
}

void equipAmuletMenu::OpenMenu() {
  AmuletMenuSub::OpenMenu();
  bagAmuletList->OpenList(
      *listParent, [this] { SlotSelected(); }, [this] { SlotUnselected(); }, false);
  UpdateState();
}

void equipAmuletMenu::CloseMenu() {
  bagAmuletList->CloseList();
  AmuletMenuSub::CloseMenu();
}

equipAmuletMenu::ActionStat equipAmuletMenu::GetActionStat() const {
  const AmuletPtr selected = bagAmuletList->GetSelectedInfo();
  const AmuletPtr worn = AmuletSetInfo::EquippedAmuletInfo();
  // Picking the worn amulet counts as no pick: with A worn, picking B gives Equip, while picking A
  // or nothing gives Unequip. None is left for when there is neither a new pick nor a worn amulet.
  if (selected && selected != worn) return ActionStat::Equip;
  return worn ? ActionStat::Unequip : ActionStat::None;
}

void equipAmuletMenu::UpdateState() {
  const ActionStat action = GetActionStat();
  actionButton->GetNode().SetActive(action != ActionStat::None);
  actionButtonLocStrEvent->SetText(action == ActionStat::Unequip ? unequipActionLocStr
                                                                 : equipActionLocStr);
}

void equipAmuletMenu::DoAction() {
  if (GetActionStat() == ActionStat::Equip) {
    const AmuletPtr selected = bagAmuletList->GetSelectedInfo();
    AmuletSetInfo::Equip(selected);
    SoundManager::PlayOneShot(selected->MainOreAmuletData()->GetSetSound());
  } else {
    AmuletSetInfo::Unequip();
    SoundManager::PlayOneShot(unequipSound);
  }
  // Does what a press on back would do, which closes this screen and its list and returns to the
  // hub. It has to follow the equipping, so that the hub redraws with the new amulet.
  hub_->manager->GetBackButtonAction()();
  playerEquipInfo::Entity().SetEquip(false);
}

void setOreToAmuletMenu::InitSet(buildingMenu_Amulet& hub) {
  AmuletMenuSub::InitSet(hub);
  selectAmuletButton->OnClickListener.Subscribe(this, &setOreToAmuletMenu::OpenSetMenu);
  closeSetMenuButton->OnClickListener.Subscribe(this, &setOreToAmuletMenu::CloesSetMenu);
  setOreMenu->InitSet();
}

void setOreToAmuletMenu::OpenMenu() {
  AmuletMenuSub::OpenMenu();
  OpenList();
  TutorialManager::PlayTutorial(TutorialName::AmuletSelectCase, 1);
}

void setOreToAmuletMenu::CloseMenu() {
  AmuletMenuSub::CloseMenu();
  bagAmuletList->CloseList();
  // The pick goes with the list, so the button must not stay pressable for the next visit.
  SlotUnselected();
}

void setOreToAmuletMenu::SlotSelected() { selectAmuletButton->SetInteractable(true); }

void setOreToAmuletMenu::SlotUnselected() { selectAmuletButton->SetInteractable(false); }

void setOreToAmuletMenu::OpenSetMenu() {
  // Read before the list closes, and kept so that CloesSetMenu can return to the same amulet.
  preSelectedAmulet_ = bagAmuletList->GetSelectedInfo();
  setOreMenu->OpenMenu(preSelectedAmulet_);
  selectAmuletMenuOb->SetActive(false);
  // Leaves the chip screen's own button as the way out, so that CloesSetMenu gets to run and bring
  // the list back.
  hub_->manager->BackButtonSetActive(false);
  bagAmuletList->CloseList();
  SlotUnselected();
}

void setOreToAmuletMenu::CloesSetMenu() {
  setOreMenu->CloseMenu();
  selectAmuletMenuOb->SetActive(true);
  hub_->manager->BackButtonSetActive(true);
  OpenList();
  // Only after OpenList, as there is no open list to focus in before that.
  bagAmuletList->FocusTargetInfo(preSelectedAmulet_);
}

void setOreToAmuletMenu::OpenList() {
  bagAmuletList->OpenList(
      *listParent, [this] { SlotSelected(); }, [this] { SlotUnselected(); }, false);
}

}  // namespace game
