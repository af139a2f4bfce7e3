#pragma once

#include "core/pause/sub_board_menu_base.hpp"

namespace game {

class RadioButtonGroup;
class SettingMenuSub;

/// The pause menu of the settings, in tabs above the buttons of its pages.
class subBoardMenu_Setting : public SubBoardMenuBase {
 public:
  /// One for each radio button.
  std::vector<Ref<SettingMenuSub>> settingMenuSubs;
  Ref<RadioButtonGroup> radioButtonGroup;

  std::string LocTableLabel() const override { return "TopMenu_Settings"; }
  void InitSet() override;
  void ChangeTargetSub(int targetIndex);
};

}  // namespace game
