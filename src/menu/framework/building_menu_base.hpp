#pragma once

#include <string>

#include "core/game.hpp"
#include "engine/locale/locale.hpp"

namespace game {

class BuildingMenuManager;

/// The full-screen menu of one building. Overrides call the base first.
class BuildingMenuBase : public Component {
 public:
  Ref<BuildingMenuManager> manager;

  virtual std::string LocTableLabelBase() const = 0;
  /// The menu's own string table. Its entry "Name" names the building.
  std::string LocTableLabel() const { return "Building_" + LocTableLabelBase(); }

  /// Once, at start-up.
  virtual void InitSet(BuildingMenuManager& buildingMenuManager);
  virtual void OpenMenu();
  /// Also asks for an auto-save.
  virtual void CloseMenu();

 protected:
  /// While the menu is open, for texts that are put together in code.
  virtual void OnChangeLocale(Locale /*locale*/) {}

 private:
  ListenerId localeListener_ = ListenerId::None;
};

}  // namespace game
