#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class bagHaniwaList;
class buildingMenu_Haniwa;
class BuildingMenuManager;
class CustomButton;
class HaniwaMenuSub;

// Each content of the haniwa menu is a main screen with a list to pick from. Where the player is
// among them is held only in the action of the back button. Overrides call the base.

/// A content's main screen; it lies below the menu's node.
class HaniwaMenuMain : public Component {
 public:
  /// Hidden while the list is open.
  std::vector<Ref<Node>> mainObjs;
  Ref<HaniwaMenuSub> subMenu;

  virtual void InitSet();
  virtual void OpenMenu();
  virtual void CloseMenu();

  BuildingMenuManager& Manager() const;

 private:
  Ref<buildingMenu_Haniwa> buildingMenu_;
};

/// A content's list of owned haniwa; it lies below its main screen's node.
class HaniwaMenuSub : public Component {
 public:
  using Condition = std::function<bool(const HaniwaInfo&)>;

  Ref<game::bagHaniwaList> bagHaniwaList;
  Ref<Node> listParent;
  Ref<CustomButton> decideButton;

  virtual void InitSet();
  virtual void OpenMenu();
  virtual void CloseMenu();

 protected:
  /// Which haniwa are listed.
  virtual Condition GetInListConditions() const = 0;
  virtual void SlotSelected() = 0;
  virtual void SlotUnselected() = 0;
  virtual void OnClickDecide() = 0;

  /// Null while nothing is picked.
  HaniwaPtr Picked() const;
  void ShowDecideButton(bool shown, const LocString& caption);
  template <class T>
  T& MainMenu() const {
    return static_cast<T&>(*mainMenu_);
  }

 private:
  Ref<HaniwaMenuMain> mainMenu_;
};

}  // namespace game
