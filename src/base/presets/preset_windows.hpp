#pragma once

#include "engine/ui/text_input.hpp"
#include "menu/framework/building_menu_sub_window.hpp"

namespace game {

class buildingMenu_Myset;
class CustomButton;
class CustomButtonLongPress;
class GimloView;
class mysetEquipDisplay;
class MysetInfo;
class oreTreeLook;

/// A window that asks for a long press before it does something with one preset.
class MySetMenuSubWindow : public BuildingMenuSubWindow {
 public:
  Ref<game::mysetEquipDisplay> mysetEquipDisplay;
  Ref<CustomButton> backButton;
  Ref<CustomButtonLongPress> decideButton;

  virtual void InitSetWindow(buildingMenu_Myset& menu);
  virtual void Open(int mysetIndex);
  /// Shows the change on the cards and closes at once. Overrides call it last.
  virtual void DoAction();
  virtual void Close() { CloseWindow(); }

 protected:
  MysetInfo& Target() const;

 private:
  Ref<buildingMenu_Myset> menu_;
  int targetMysetIndex_ = -1;
};

/// Stores the present equipment under a name, or empties the preset.
class mysetRegisterWindow final : public MySetMenuSubWindow {
 public:
  Ref<TextInput> setnameInputField;
  Ref<CustomButtonLongPress> deleteButton;

  void InitSetWindow(buildingMenu_Myset& menu) override;
  void Open(int mysetIndex) override;
  void DoAction() override;

 private:
  void Delete();
};

/// Puts a preset on.
class mysetUseWindow final : public MySetMenuSubWindow {
 public:
  /// Its variable "Name" is the player's own text.
  Ref<Label> detailText;
  Ref<GimloView> gimloImg;
  Ref<game::oreTreeLook> oreTreeLook;

  void Open(int mysetIndex) override;
  void DoAction() override;
};

}  // namespace game
