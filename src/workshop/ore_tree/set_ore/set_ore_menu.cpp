/*
 * Switches between a list of cases and the screen on which ores are laid into the chosen one. The
 * list is closed while ores are laid and opened again on the way back, with the same case in
 * focus. The stage, the strip and the shape window are all given that one case.
 */
#include "workshop/ore_tree/set_ore/set_ore_menu.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/widgets/multi_tap_panel.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/ore_tree/set_ore/case_ore_bag.hpp"
#include "workshop/ore_tree/set_ore/case_shape_list.hpp"
#include "workshop/ore_tree/set_ore/case_stage.hpp"

namespace game {
namespace OreTreeSetOreMenu {

// Meant to run once, since a second call would add every slot again.
void setOreMenu::InitSet() {
  caseStage->InitSet();
  oreBag->InitSet();
  shapeList->ThisInitSet();
}

void setOreMenu::OpenMenu(const OreTreeCasePtr& caseInfo) {
  caseStage->SetStage(caseInfo);
  oreBag->Open(*caseInfo);
  shapeList->caseInfo = caseInfo;
  GetNode().SetActive(true);
  // CloseMenu switches the mode back, so each opening needs its closing.
  MultiTapPanel::Entity().SetMuititapMode(true);
}

void setOreMenu::CloseMenu() {
  GetNode().SetActive(false);
  MultiTapPanel::Entity().SetMuititapMode(false);
}

}  // namespace OreTreeSetOreMenu

void setOreToOreTreeMenu::InitSet(game::buildingMenu_OreTree& menu) {
  OreTreeMenuSub::InitSet(menu);
  selectCaseButton->OnClickListener.Subscribe(this, &setOreToOreTreeMenu::OpenSetMenu);
  closeSetMenuButton->OnClickListener.Subscribe(this, &setOreToOreTreeMenu::CloesSetMenu);
  setOreMenu->InitSet();
}

void setOreToOreTreeMenu::OpenMenu() {
  OreTreeMenuSub::OpenMenu();
  OpenList();
  TutorialManager::PlayTutorial(TutorialName::OreTreeSelectCase, 1);
}

void setOreToOreTreeMenu::CloseMenu() {
  OreTreeMenuSub::CloseMenu();
  CloseList();
}

void setOreToOreTreeMenu::SlotSelected() { selectCaseButton->SetInteractable(true); }

void setOreToOreTreeMenu::SlotUnselected() { selectCaseButton->SetInteractable(false); }

void setOreToOreTreeMenu::OpenSetMenu() {
  // Kept so that CloesSetMenu can bring the focus back to this case after the list has been closed
  // and reopened.
  preSelectedCase_ = bagOreTreeCaseList->GetSelectedInfo();
  setOreMenu->OpenMenu(preSelectedCase_);
  CloseList();
  ShowCaseChoice(false);
  TutorialManager::PlayTutorial(TutorialName::OreTreeSetOre, 1);
}

void setOreToOreTreeMenu::CloesSetMenu() {
  setOreMenu->CloseMenu();
  ShowCaseChoice(true);
  OpenList();
  // Comes last, so that the case is sought in a list that is open again.
  bagOreTreeCaseList->FocusTargetInfo(preSelectedCase_);
}

void setOreToOreTreeMenu::SwitchStats() {
  ShowCaseChoice(!selectCaseMenuOb->IsActive());
  // Reads the state that the line above has just changed: if the choice was shown, it is now
  // hidden and this screen appears.
  setOreMenu->GetNode().SetActive(!selectCaseMenuOb->IsActive());
}

void setOreToOreTreeMenu::OpenList() {
  bagOreTreeCaseList->OpenList(
      *listParent, [this] { SlotSelected(); }, [this] { SlotUnselected(); }, false);
}

void setOreToOreTreeMenu::CloseList() {
  bagOreTreeCaseList->CloseList();
  // Disables the button by hand, so that it is not left pressable when the list is next opened
  // without a selection.
  SlotUnselected();
}

void setOreToOreTreeMenu::ShowCaseChoice(bool show) {
  selectCaseMenuOb->SetActive(show);
  // While ores are laid, closeSetMenuButton takes the place of the manager's back button and leads
  // to the list instead of out of the menu.
  buildingMenu_OreTree->manager->BackButtonSetActive(show);
}

}  // namespace game
