#pragma once

#include <array>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

/// Counts off the depth of the normal ground that is being given up, and pays each row it passes.
/// A reward's picture stays a secret until some ground has earned it.
class groundMakerRewardWindow final : public Component {
 public:
  static constexpr int kRowCount = 10;
  /// The depth that each of the two bars stands for.
  static constexpr int kBarDepth = 500;

  enum class RewardType { Chest, EndOrb, Hammer };

  struct RewardInfo {
    RewardType rewardType;
    int rewardCount;
    /// The row of the ground, 0 or negative.
    int rewardHeight;
  };

  struct RewardIcon {
    Ref<Image> image;
    Ref<Label> countText;
  };

  /// From the shallowest to the deepest.
  std::array<RewardInfo, kRowCount> rewardInfos{};
  std::array<RewardIcon, kRowCount> rewardIcons;
  Ref<Label> heightText;
  std::array<Ref<Node>, 2> heightFillBars;
  AudioClip progressSound;
  AudioClip getSound;

  void InitSet();
  void UpdateDisplay();
  Routine PlayRewardAnim();
  /// Pays the rows that the latest animation has passed.
  void GetRewards() const;

 private:
  void SetFillBarsSize(int value);
  void CheckGetReward(int value);
  void Reveal(int index);
  Routine PlayProgressSound();

  int getRewardIndexMax_ = -1;
};

}  // namespace game
