#pragma once

#include <vector>

#include "base/smith/result/gimlo_roll.hpp"
#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace game {

class gimloCreateInfo;

/// The forging: each ore flies into the case and is struck, and a last blow reveals the gimlo.
class gimloCreateAnim final : public Component {
 public:
  /// From the start of the hammer's state "strike" to its blow.
  static constexpr float kSwingTime = 0.1f;

  Template<Image> oreTemplate;
  Ref<Node> oreParent;
  /// Where the ores wait for their turn.
  Ref<Node> oreArea;
  Ref<Image> gimloCaseImage;
  Sprite gimloCaseSprite;
  Sprite enchantedGimloCaseSprite;
  Ref<Animator> hammer;
  Ref<ParticleEmitter> starParticle;
  Ref<ParticleEmitter> strikeParticle;
  Ref<ParticleEmitter> smithParticle;
  AudioClip strikeSound;
  AudioClip superStrikeSound;
  Ref<game::gimloCreateInfo> gimloCreateInfo;

  void PlayAnim(std::vector<AnimContent> contents, GimloPtr gimlo, bool caseIsEnchanted);

 private:
  Routine Forge(std::vector<AnimContent> contents, GimloPtr gimlo);
  Wait Swing();
  void PlayParticle(const AnimContent& content, Color color);
  void ResetValue();

  std::vector<Ref<Image>> oreImages_;
};

}  // namespace game
