#pragma once

#include <array>

#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "player/hud/ground_ui_entity.hpp"

namespace game {

/// Shows the seal balls that are still missing in the player's band of the normal stage.
class groundSealBallUI final : public GroundUIEntity<groundSealBallUI> {
 public:
  static constexpr int kBallCount = 3;

  void InitSet() override;
  void EnterGround() override;

  /// Credits a ball to that band.
  void GetBall(int sealIndex);
  /// Rattles the balls that are missing when `ballCount` have been found.
  void ShakeBalls(int ballCount);

  std::array<Ref<Node>, kBallCount> balls;
  std::array<Ref<Image>, kBallCount> ballImages;
  AudioClip ballShakeSound;

 private:
  void MovePlayer(Cell target);
  void ChangeDisplaySealIndex(int sealIndex);
  void ChangeDisplayCount();
  Routine PlayShakeSounds(int count);

  int displaySealIndex_ = 0;
  std::array<MonoTweenComplete, kBallCount> monoTweens_;
};

}  // namespace game
