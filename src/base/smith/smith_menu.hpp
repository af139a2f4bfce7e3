#pragma once

#include <array>
#include <vector>

#include "base/smith/smith_level_info.hpp"
#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"
#include "menu/framework/building_menu_base.hpp"

namespace game {

class buildingMenu_Equip;
class CustomButton;
class smithMenuBase;

/// The smith's start screen: the level, and a button for each of the smith's functions.
class buildingMenu_Smith final : public BuildingMenuBase {
 public:
  struct SubMenu {
    Ref<CustomButton> button;
    Ref<smithMenuBase> menu;
  };

  /// Hidden while a sub-menu is open.
  Ref<Node> startObjs;
  Ref<Node> dontHaveGimloCaseOb;
  Ref<Label> lvText;
  Ref<Label> lvEffectText;
  std::array<Ref<Node>, smithLevelInfo::RequiredExp> lvExpBarObs;
  /// Has the variable "Count".
  Ref<Label> hammerCountLocStrEvent;
  Ref<Node> buttonParent;
  std::vector<SubMenu> smithMenus;
  AudioClip getExpSound;
  AudioClip lvUpSound;
  /// Where the player is sent after making a first gimlo.
  Ref<game::buildingMenu_Equip> buildingMenu_Equip;

  std::string LocTableLabelBase() const override { return "Smith"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;

  void UpdateSmithInfo();
  /// Answers a press of a function that needs a gimlo case when there is none: the notice that says
  /// where cases come from shakes.
  void RefuseForNoCase();
  void SetExpBar();
  void StartObjsSetActive(bool judge) { startObjs->SetActive(judge); }
  /// Adds `value` points of experience one by one, then gives the buttons back.
  void SmithLvUpAnim(int value);

 private:
  Routine AddExp(int value);

  MonoTweenComplete noCaseTween_;
};

}  // namespace game
