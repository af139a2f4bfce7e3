#include "menu/framework/building_menu_base.hpp"

#include "menu/framework/building_menu_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {

void BuildingMenuBase::InitSet(BuildingMenuManager& buildingMenuManager) {
  manager = buildingMenuManager;
}

void BuildingMenuBase::OpenMenu() {
  GetNode().SetActive(true);
  localeListener_ = Locale::changed.Subscribe(this, &BuildingMenuBase::OnChangeLocale);
}

void BuildingMenuBase::CloseMenu() {
  GetNode().SetActive(false);
  SaveManager::TryAutoSave();
  Locale::changed.Unsubscribe(localeListener_);
}

}  // namespace game
