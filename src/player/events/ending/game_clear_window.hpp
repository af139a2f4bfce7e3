#pragma once

#include <array>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class Label;
class ParticleEmitter;
}  // namespace engine

namespace game {

class CustomButton;

/// The share of the entries that are true, in whole percent.
int UsedPercent(const std::vector<bool>& used);

/// The ending: a title at the bottom of the ground, and the player's record high in the sky.
class gameClearWindow final : public Component {
 public:
  /// Each has a variable "Value".
  struct ValueTexts {
    Ref<Label> playtime;
    Ref<Label> destroyBlock;
    Ref<Label> gimlol;
    Ref<Label> enchaPer;
  };

  Ref<Node> titleOb;
  Ref<Node> infoWindowOb;
  /// Its children are the rows, whose texts start transparent.
  Ref<Node> info;
  ValueTexts values;
  /// Their twins in the shared picture.
  ValueTexts shareValues;
  Ref<CustomButton> closeButton;
  Ref<Node> shareButton;
  /// In the world: wells up from under the player.
  Ref<Node> goalLight;
  /// Falls for as long as the title is up.
  Ref<ParticleEmitter> confetti;
  /// Goes off with the title and with the applause.
  Ref<ParticleEmitter> poppers;
  AudioClip startEndingSound;
  AudioClip openSound;
  AudioClip appearInfoWindowSound;
  AudioClip appearTextSound;
  AudioClip clapSound;

  /// While the player still stands on the last row.
  Routine PlayAnim0();
  /// While the player hangs in the sky; it ends when the window has been closed.
  Routine PlayAnim1();

 private:
  Routine ShowRows();
};

}  // namespace game
