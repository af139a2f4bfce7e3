#pragma once

#include "core/game.hpp"

namespace game {

class buildingMenu_Smith;
class BuildingMenuManager;

/// One function of the smith. While it is open it replaces the start screen and holds the shared
/// back button. Overrides call the base first.
class smithMenuBase : public Component {
 public:
  Ref<buildingMenu_Smith> parentMenu;

  /// Once, at start-up.
  virtual void InitSet(buildingMenu_Smith& menu);
  virtual void OpenMenu();
  virtual void CloseMenu();

  BuildingMenuManager& Manager() const;
  /// Makes the back button close this sub-menu again, after a screen of its own has held it.
  void TakeBackButton();
};

}  // namespace game
