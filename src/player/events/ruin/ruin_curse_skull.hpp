#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

/// The skull that circles the player and curses them, once in each layer of a ruin. Its node is
/// shown only while it plays.
class ruinCurseSkull final : public Component {
 public:
  /// The curse experience that one piece carries.
  static constexpr int ValuePerBigCurse = 3;

  /// A child; where it is built is where its circle starts.
  Ref<Node> skullTM;
  AudioClip appearSound;

  void PlayAnim(int layerIndex);

  void OnFirstFrame() override;
  void OnLateUpdate() override;

 private:
  void CheckLayer(Cell cell);
  Routine Anim(int layerIndex);
  Routine DropCurseAnim(int layerIndex);
  Routine RotAnim();
  void ChangeRotPeriod(float period);

  Vec2 skullStartPos_{0, 0};
  /// Seconds for one turn around the player.
  float rotPeriod_ = 0;
};

}  // namespace game
