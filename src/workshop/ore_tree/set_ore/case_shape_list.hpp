#pragma once

#include <vector>

#include "menu/framework/building_menu_sub_window.hpp"
#include "state/items/item_fwd.hpp"

namespace game {
class CaseView;
class CustomButton;
}  // namespace game

namespace game::OreTreeSetOreMenu {

class oreTreeCaseOreBag;
class oreTreeCaseShapeList;

class oreTreeCaseShapeListSlot : public Component {
 public:
  Ref<Image> shapeImg;
  Ref<Label> targetText;
  Ref<Node> settedOb;

  /// Takes the id of its ore.
  void InitSet(oreTreeCaseShapeList& shapeList, int index);
  void UpdateDisplay(const OreTreeCaseInfo& caseInfo);
  void SetShapeReverse(bool reverse);

 private:
  int index_ = 0;
};

/// Shows every shape at once beside the case; choosing one scrolls the strip to it.
class oreTreeCaseShapeList : public BuildingMenuSubWindow {
 public:
  Ref<CustomButton> openButton;
  Ref<CustomButton> closeButton;
  Template<oreTreeCaseShapeListSlot> slotTemplate;
  Ref<Node> slotParent;
  Ref<CaseView> caseImg;
  Ref<Label> targetText;
  Ref<oreTreeCaseOreBag> oreBag;
  /// The case on the stage.
  OreTreeCasePtr caseInfo;

  void ThisInitSet();
  void Open();
  void Close();
  void OnClickSlot(int index);
  void SetSlotsReverse(bool reverse);

 private:
  std::vector<Ref<oreTreeCaseShapeListSlot>> slots_;
};

}  // namespace game::OreTreeSetOreMenu
