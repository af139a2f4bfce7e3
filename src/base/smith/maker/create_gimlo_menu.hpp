#pragma once

#include "base/smith/smith_menu_base.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

class bagGimloCaseList;
class chooseGimloCaseMenu;
class CustomButton;
class setGimloOreMenu;

/// Making a gimlo: the choice of a case, then the placing of ores, then the result.
class createGimloMenu final : public smithMenuBase {
 public:
  Ref<game::chooseGimloCaseMenu> chooseGimloCaseMenu;

  /// Refuses while the player has no case.
  void OpenMenu() override;
  void CloseMenu() override;
  /// Returns to the start screen, which then counts the experience up.
  void CloseMenuAfterComplete(int expValue);
};

/// The list from which the case for a new gimlo is picked.
class chooseGimloCaseMenu final : public Component {
 public:
  Ref<game::createGimloMenu> createGimloMenu;
  Ref<game::setGimloOreMenu> setGimloOreMenu;
  Ref<CustomButton> decideButton;
  Ref<Label> decideButtonLocStrEvent;
  LocString decideLocString;
  LocString noCoinLocString;
  Ref<Node> listParent;
  Ref<game::bagGimloCaseList> bagGimloCaseList;

  void OpenMenu(bool fromSetOreMenu);
  void SelectCase();
  void CloseMenu();

 protected:
  void OnCreate() override;

 private:
  void UpdateDecideButton();
};

}  // namespace game
