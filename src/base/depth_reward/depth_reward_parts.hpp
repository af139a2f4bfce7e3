#pragma once

#include <vector>

#include "base/depth_reward/depth_reward_info.hpp"
#include "engine/locale/loc_string.hpp"

// The parts of the depth reward's screen.

namespace game {

/// The gimlo that marks the depth record on the gauge.
class depthRewardGimloMark final : public Component {
 public:
  Ref<Label> depthText;

  void SetMark(int depth, float y);
};

/// A line across the gauge for each reward.
class depthRewardGrifLines final : public Component {
 public:
  /// By row.
  std::vector<Ref<Image>> giftLines;
  Color normalColor;
  Color unlockColor;
  Color receivedColor;

  void SetLineColors(const depthRewardInfo& info);
};

/// Tells of the reward that is due, and then of the one just received.
class depthRewardSubWindow final : public Component {
 public:
  Ref<Node> preOb;
  /// Says whether the depth below it is still to be reached or has been.
  Ref<Label> captionText;
  LocString nextAtLocString;
  LocString reachedLocString;
  Ref<Label> depthText;
  Ref<Node> funcOb;
  Ref<Node> funcObFacility;
  Ref<Node> funcObFunction;
  /// Has the variable "RewardName".
  Ref<Label> funcnameLocStrEvent;
  Ref<Node> itemOb;
  Ref<Image> itemImage;
  Ref<Label> itemCountText;

  Ref<Node> afterOb;
  Ref<Node> afterFuncOb;
  Ref<Label> afterFuncLocStrEvent;
  Ref<Node> afterItemOb;
  Ref<Image> afterItemImage;
  Ref<Label> afterItemLocStrEvent;

  Ref<Node> endOb;

  /// Null when every reward was received.
  void SetWindowPre(const depthRewardInfo::RewardInfo* row);
  void SetWindosAfter(const depthRewardInfo::RewardInfo& row);
};

/// A glimpse of the reward after the one just received.
class depthRewardNextReward final : public Component {
 public:
  Ref<Label> text;
  Ref<Image> image;

  /// Does nothing for null.
  void SetNextReward(const depthRewardInfo::RewardInfo* row);
};

}  // namespace game
