#pragma once

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

class pullRope;

/// The board with the pause buttons that hangs under the top bar. In the ground it is out of view
/// until a tap on its rope pulls it down to an anchored height of 0.
class subBoard : public Component {
 public:
  Ref<game::pullRope> pullRope;
  Ref<Node> tapArea;
  /// Covers the board and its rope.
  Ref<CanvasGroup> group;
  AudioClip openSound;
  AudioClip closeSound;
  Ref<ParticleEmitter> openParticle;
  Ref<ParticleEmitter> closeParticle;

  void GoOnField();
  void GoInGround();
  /// Ignored while the board is moving.
  void OnTap();
  void SetParticleSprites();
  /// Fades the board out of a building menu's way, or back in.
  void MakeWay(bool away);

  void OnCreate() override { closeYPos_ = GetNode().AnchoredPosition().y; }
  void OnFirstFrame() override;

 private:
  Tween MoveTo(float y);

  float closeYPos_ = 0;
  bool modeOpen_ = false;
  MonoTween moveTween_;
  MonoTween fadeTween_;
};

}  // namespace game
