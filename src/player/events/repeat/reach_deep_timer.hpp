#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class Label;
class ParticleEmitter;
}  // namespace engine

namespace game {

class CustomButton;
class repeatClearInfo;

/// The result of a race to the bottom, shown while the player hangs in the sky.
class reachDeepTimer final : public Component {
 public:
  /// The window opens with its heading alone and then grows to hold the rows.
  static constexpr float kRestHeight = 290;
  static constexpr float kFullHeight = 1135;

  Ref<Node> windowRTM;
  /// With a variable "Count".
  Ref<Label> clearCountText;
  std::vector<Ref<repeatClearInfo>> repeatClearInfos;
  /// The close button among them.
  std::vector<Ref<CustomButton>> endAnimButtons;
  Ref<CustomButton> closeButton;
  /// Goes off with the applause.
  Ref<ParticleEmitter> poppers;
  AudioClip windowAppearSound;
  AudioClip clearCountAppearSound;
  AudioClip clapSound;
  /// For the rows.
  AudioClip infoOpenSound;
  AudioClip infoNumSound;

  /// Before the fall; it only brings in the music.
  Routine TimeAnim0();
  /// In the sky; it ends when the window has been closed.
  Routine TimeAnim1();
  void ResetValue();

  void OnFirstFrame() override;

 private:
  Routine ShowHeading();
  Routine WaitForClose();
};

}  // namespace game
