#pragma once

#include <vector>

#include "menu/framework/building_menu_base.hpp"

namespace game {

class buildingMenu_OreTree;
class CaseView;
class CustomButton;
class oreTreeLook;
class oreTreeLookValue;

/// A sub-screen of the tree's menu.
class OreTreeMenuSub : public Component {
 public:
  Ref<game::buildingMenu_OreTree> buildingMenu_OreTree;

  /// Once, at start-up. Overrides of all three call the base.
  virtual void InitSet(game::buildingMenu_OreTree& menu);
  virtual void OpenMenu() { GetNode().SetActive(true); }
  virtual void CloseMenu() { GetNode().SetActive(false); }
};

/// The hub's panel: the tree with its level, and the equipped case.
class oreTreeLvInfo : public Component {
 public:
  Ref<Label> lvLocStrEvent;
  /// Has one picture of the tree for each of the stages of `growth`.
  Ref<Node> portraitParent;
  Ref<oreTreeLookValue> growth;
  Ref<Node> setOb;
  Ref<Node> notSetOb;
  Ref<Node> fullSetOb;
  Ref<CaseView> caseImage;
  Ref<Label> targetText;

  void UpdateDisplay();
};

/// Opens the tree's functions one after another, as their tutorials are played.
class oreTreeButtonLocks : public Component {
 public:
  Ref<CustomButton> devoteOreButton;
  Ref<Node> devoteOreLock;
  Ref<CustomButton> setBlessButton;
  Ref<Node> setBlessLock;
  Ref<Node> lvShareButton;
  Ref<Node> caseShareButton;

  void UpdateLocks();
  static void SetLock(CustomButton& button, Node& lock, bool locked);
};

/// The hub of the tree's menu, from which each button leads to one sub-screen.
class buildingMenu_OreTree : public BuildingMenuBase {
 public:
  /// Child i of the one is the button for the `OreTreeMenuSub` on child i of the other.
  Ref<Node> buttonParent;
  Ref<Node> menuParent;
  Ref<game::oreTreeLvInfo> oreTreeLvInfo;
  Ref<game::oreTreeLook> oreTreeLook;

  std::string LocTableLabelBase() const override { return "OreTree"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;
  /// For laying out the scene: hides the hub, or shows it alone.
  void SwitchMenu();

 private:
  void OpenSub(OreTreeMenuSub& sub);
  void CloseSub(OreTreeMenuSub& sub);
  void SetHubActive(bool active);

  Ref<oreTreeButtonLocks> oreTreeButtonLocks_;
};

}  // namespace game
