#pragma once

#include <array>
#include <vector>

#include "base/presets/loadout.hpp"
#include "engine/base/color.hpp"
#include "menu/framework/building_menu_base.hpp"

namespace game {

class buildingMenu_Myset;
class CustomButton;
class MySetMenuSubWindow;
class RadioButtonGroup;

/// The card of one preset: its name, and a mark for each slot that is dark where it holds
/// something.
class mysetSlot final : public Component {
 public:
  Ref<Label> setnameText;
  std::array<Ref<Image>, Loadout::kGimloCount> gimloIcons;
  std::array<Ref<Image>, HaniwaSetInfo::SlotSum> haniwaIcons;
  std::array<Ref<Image>, TotemSetInfo::SetSlotSum> totemIcons;
  Ref<Image> oreTreeCaseIcon;
  Ref<Image> amuletIcon;
  Ref<CustomButton> registerButton;
  Ref<CustomButton> useButton;
  Color setColor;
  Color emptyColor;

  void InitSet(int slotIndex, buildingMenu_Myset& menu);
  void UpdateDisplay();

 private:
  Color GetIconColor(bool set) const { return set ? setColor : emptyColor; }
  int mysetIndex() const;

  Ref<buildingMenu_Myset> menu_;
  int slotIndex_ = 0;
};

/// The menu that stores the whole equipment in a preset and puts a preset back on.
class buildingMenu_Myset final : public BuildingMenuBase {
 public:
  static constexpr int kSlotsPerPage = 4;

  std::array<Ref<mysetSlot>, kSlotsPerPage> mysetSlots;
  Ref<RadioButtonGroup> pageButtons;
  Ref<MySetMenuSubWindow> registerWindow;
  Ref<MySetMenuSubWindow> useWindow;

  std::string LocTableLabelBase() const override { return "MySet"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;

  int pageIndex() const { return pageIndex_; }
  void UpdateSlotsDisplay();
  void OnClickRegister(int mysetIndex);
  void OnClickUse(int mysetIndex);
  void SlotActionAnim(int slotIndex);

 private:
  int pageIndex_ = 0;
};

}  // namespace game
