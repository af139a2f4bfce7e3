#pragma once

#include <functional>
#include <optional>

#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/locale/loc_string.hpp"
#include "player/hud/ground_ui_entity.hpp"

namespace game {

/// Shows the player's depth and column, and announces the milestones of a new depth record.
class groundDepthMeterUI final : public GroundUIEntity<groundDepthMeterUI> {
 public:
  /// How far the arrow is from the middle in the outermost columns.
  static constexpr float kArrowReach = 90;

  static int MaxDepth();

  void InitSet() override;
  void EnterGround() override;

  /// Call right after the deepest row ever reached has been lowered.
  void CheckRewardGettable();
  /// Call right after the current ground's record has been lowered.
  void CheckRuinLayerClear();
  /// Fades the whole widget, announcement too, at 4 a second, in place of a fade still running.
  void SetLookable(bool judge);
  void PlayReachText(const LocString& text);

  /// The widget's own, taken at set-up.
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> deepText;
  Ref<Label> maxdepthText;
  Ref<Node> xPosArrowRTM;
  Ref<Label> rewardText;
  AudioClip rewardSound;
  LocString rewardLocString;
  LocString alterLocString;
  /// What the depth reward at exactly this depth, which is positive, gives; none when no reward
  /// lies there.
  std::function<std::optional<LocString>(int depth)> depthRewardInfo;
  /// Updates the notice over the depth reward's building.
  Action building_DepthReward;

 private:
  void ShowPlace(Cell cell);

  MonoTween lookableMonoTween_;
  MonoTween seq_;
};

}  // namespace game
