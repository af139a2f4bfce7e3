#pragma once

#include "base/buildings/building_base.hpp"
#include "base/depth_reward/depth_reward_parts.hpp"
#include "engine/audio/audio_clip.hpp"
#include "menu/framework/building_menu_base.hpp"

namespace game {

class CustomButtonLongPress;

/// The sign that calls the player over while a depth reward is waiting, and names it.
class building_DepthReward final : public BuildingBase {
 public:
  Ref<Node> noticeTextOb;
  Ref<Label> noticeText;
  /// Has a variable "Reward" for what is waiting.
  LocString noticeLocString;

  void InitSet() override;
  void UpdateNoticeTextActive();
};

/// Hands out the depth rewards in order, one for each visit.
class buildingMenu_DepthReward final : public BuildingMenuBase {
 public:
  /// The gauge. The mark, the lines and the window hang from its top edge.
  Ref<Node> groundBar;
  Ref<game::depthRewardInfo> depthRewardInfo;
  Ref<game::depthRewardGimloMark> depthRewardGimloMark;
  Ref<game::depthRewardGrifLines> depthRewardGrifLines;
  Ref<game::depthRewardSubWindow> depthRewardSubWindow;
  Ref<game::depthRewardNextReward> depthRewardNextReward;
  Ref<CustomButtonLongPress> receiveButton;
  AudioClip getRewardSound;
  Ref<building_DepthReward> building;

  std::string LocTableLabelBase() const override { return "DepthReward"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;

  bool CanGetReward() const;
  float ConverDepthToYPos(int depth) const;
  void OnLongPressReceive();
};

}  // namespace game
