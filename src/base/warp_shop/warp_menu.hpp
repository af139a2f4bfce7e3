#pragma once

#include <vector>

#include "menu/framework/building_menu_base.hpp"

namespace game {

class CustomButtonLongPress;
class ManualLayoutBase;

/// Sells warp machines.
class warpMenuBuy final : public Component {
 public:
  static constexpr int WARPMACHINE_PRICE = 1000;

  Ref<CustomButtonLongPress> buyButton;
  /// Has the variable "Count".
  Ref<Label> currentCountText;

  void InitSet();
  void UpdateDisplay();

 private:
  void Buy();
};

/// One placed machine. Its node carries a button.
class warpMenuSlot final : public Component {
 public:
  Ref<Label> depthText;
  Ref<Node> selectedMark;

  void SetSelected(bool selected);
};

/// Lists the machines of the current ground, deepest first, and warps to the chosen one.
class warpMenuWarp final : public Component {
 public:
  Template<warpMenuSlot> slotTemplate;
  /// The slots are made under its node.
  Ref<ManualLayoutBase> slotParent;
  /// Shown while no machine is placed.
  Ref<Node> emptyOb;
  Ref<CustomButtonLongPress> warpButton;

  void InitSet(BuildingMenuManager& manager);
  void UpdateList();
  void SlotSelected(int index);

 private:
  static constexpr int kNoSlot = -1;

  void Select(int index);
  void Warp();

  Ref<BuildingMenuManager> manager_;
  std::vector<Ref<warpMenuSlot>> warpMenuSlots_;
  int selectedSlotIndex_ = kNoSlot;
};

class buildingMenu_Warp final : public BuildingMenuBase {
 public:
  Ref<game::warpMenuBuy> warpMenuBuy;
  Ref<game::warpMenuWarp> warpMenuWarp;

  std::string LocTableLabelBase() const override { return "Warp"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
};

}  // namespace game
