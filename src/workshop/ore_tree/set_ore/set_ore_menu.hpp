#pragma once

#include "menu/lists/item_lists.hpp"
#include "workshop/ore_tree/ore_tree_menu.hpp"

namespace game {
namespace OreTreeSetOreMenu {

class oreTreeCaseOreBag;
class oreTreeCaseShapeList;
class oreTreeCaseStage;

/// The screen on which ore shapes are laid into one case.
class setOreMenu : public Component {
 public:
  Ref<oreTreeCaseStage> caseStage;
  Ref<oreTreeCaseOreBag> oreBag;
  Ref<oreTreeCaseShapeList> shapeList;

  void InitSet();
  void OpenMenu(const OreTreeCasePtr& caseInfo);
  void CloseMenu();
};

}  // namespace OreTreeSetOreMenu

/// Lists the cases, and opens the chosen one for laying ores.
class setOreToOreTreeMenu : public OreTreeMenuSub {
 public:
  Ref<Node> selectCaseMenuOb;
  Ref<game::bagOreTreeCaseList> bagOreTreeCaseList;
  Ref<Node> listParent;
  Ref<CustomButton> selectCaseButton;
  Ref<OreTreeSetOreMenu::setOreMenu> setOreMenu;
  Ref<CustomButton> closeSetMenuButton;

  void InitSet(game::buildingMenu_OreTree& menu) override;
  void OpenMenu() override;
  void CloseMenu() override;

  void SlotSelected();
  void SlotUnselected();
  void OpenSetMenu();
  void CloesSetMenu();
  /// For laying out the scene: shows the other of the two screens.
  void SwitchStats();

 private:
  void OpenList();
  void CloseList();
  void ShowCaseChoice(bool show);

  OreTreeCasePtr preSelectedCase_;
};

}  // namespace game
