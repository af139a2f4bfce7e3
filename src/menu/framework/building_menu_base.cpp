/*
 * Carries a building's menu through its life: an optional late build, `InitSet`, then any number
 * of openings and closings.
 */
#include "menu/framework/building_menu_base.hpp"

#include "engine/scene/creation.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {

void BuildingMenuBase::InitSet(BuildingMenuManager& buildingMenuManager) {
  manager = buildingMenuManager;
}

void BuildingMenuBase::Build(BuildingMenuManager& buildingMenuManager) {
  if (IsBuilt()) return;
  {
    // As at start-up: the parts are filled in before any is created.
    const Creation creation;
    // Empties `build_` before running it, so `IsBuilt` is already true during the build and a
    // nested `Build` returns at once.
    std::exchange(build_, nullptr)();
  }
  InitSet(buildingMenuManager);
}

void BuildingMenuBase::OpenMenu() {
  GetNode().SetActive(true);
  localeListener_ = Locale::changed.Subscribe(this, &BuildingMenuBase::OnChangeLocale);
}

void BuildingMenuBase::CloseMenu() {
  GetNode().SetActive(false);
  SaveManager::TryAutoSave();
  // Ends the subscription made by `OpenMenu`, so a closed menu hears no locale changes.
  Locale::changed.Unsubscribe(localeListener_);
}

}  // namespace game
