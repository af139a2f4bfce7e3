/*
 * Opens and closes one function of the smith by swapping it with the start screen and handing the
 * shared back button over and back.
 */
#include "base/smith/smith_menu_base.hpp"

#include "base/smith/smith_menu.hpp"
#include "core/sound/sound_manager.hpp"
#include "menu/framework/building_menu_manager.hpp"

namespace game {

void smithMenuBase::InitSet(buildingMenu_Smith& menu) { parentMenu = menu; }

void smithMenuBase::OpenMenu() {
  SoundManager::PlayButton();
  parentMenu->StartObjsSetActive(false);
  GetNode().SetActive(true);
  TakeBackButton();
}

void smithMenuBase::CloseMenu() {
  parentMenu->StartObjsSetActive(true);
  GetNode().SetActive(false);
  Manager().RevertBackButtonAction();
  // The start screen's figures may have gone stale while it was hidden, so they are reread.
  parentMenu->UpdateSmithInfo();
}

BuildingMenuManager& smithMenuBase::Manager() const { return *parentMenu->manager; }

void smithMenuBase::TakeBackButton() {
  Manager().ChangeBackButtonAction([this] { CloseMenu(); });
}

}  // namespace game
