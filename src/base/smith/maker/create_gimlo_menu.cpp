/*
 * Leads from the choice of a case to the placing of ores and back to the start screen. The outer
 * menu opens the chooser, which passes the selected case to the ore screen and closes itself; that
 * screen reopens the chooser when the player backs out.
 */
#include "base/smith/maker/create_gimlo_menu.hpp"

#include "base/smith/maker/set_gimlo_ore_menu.hpp"
#include "base/smith/smith_menu.hpp"
#include "core/buttons/custom_button.hpp"
#include "engine/text/label.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "menu/lists/item_lists.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void createGimloMenu::OpenMenu() {
  // Refusing before the base class opens leaves this menu closed.
  if (GeneralBagGimloCase::GetContentsSum() == 0) return parentMenu->RefuseForNoCase();
  smithMenuBase::OpenMenu();
  chooseGimloCaseMenu->OpenMenu(false);
}

void createGimloMenu::CloseMenu() {
  smithMenuBase::CloseMenu();
  chooseGimloCaseMenu->CloseMenu();
}

void createGimloMenu::CloseMenuAfterComplete(int expValue) {
  // The chooser needs no closing here, since SelectCase already closed it on the way to the ores.
  smithMenuBase::CloseMenu();
  parentMenu->SmithLvUpAnim(expValue);
}

void chooseGimloCaseMenu::OnCreate() {
  decideButton->OnClickListener.Subscribe(this, &chooseGimloCaseMenu::SelectCase);
}

void chooseGimloCaseMenu::OpenMenu(bool fromSetOreMenu) {
  TutorialManager::PlayTutorial(TutorialName::GimloSmithSelectGimloCase, 1);
  GetNode().SetActive(true);
  const Action update = [this] { UpdateDecideButton(); };
  bagGimloCaseList->OpenList(*listParent, update, update, false);
  UpdateDecideButton();
  // Undoes the hiding in SelectCase: while ores are placed, the screen's own back button is in
  // charge.
  if (fromSetOreMenu) createGimloMenu->Manager().BackButtonSetActive(true);
}

void chooseGimloCaseMenu::SelectCase() {
  // Read before CloseMenu closes the list that holds the selection.
  const GimloCasePtr selected = bagGimloCaseList->GetSelectedInfo();
  if (!selected) return;
  setGimloOreMenu->OpenMenu(selected);
  CloseMenu();
  createGimloMenu->Manager().BackButtonSetActive(false);
}

void chooseGimloCaseMenu::CloseMenu() {
  bagGimloCaseList->CloseList();
  GetNode().SetActive(false);
}

void chooseGimloCaseMenu::UpdateDecideButton() {
  const GimloCasePtr selected = bagGimloCaseList->GetSelectedInfo();
  // False without a selection, so the button is then locked but keeps its usual caption.
  const bool tooDear = selected && !GeneralBagCoin::HaveEnoughCoin(selected->SmithPrice());
  decideButton->SetInteractable(selected && !tooDear);
  decideButtonLocStrEvent->SetText(tooDear ? noCoinLocString : decideLocString);
}

}  // namespace game
