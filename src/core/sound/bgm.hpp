#pragma once

#include "core/scene/scene_entity.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// The background music, on the looping audio source of its node. It starts with the surface's
/// piece; its fades run on real time.
class BGM : public SceneEntity<BGM> {
 public:
  /// The player's setting.
  static float BgmVolume();
  AudioClip CurrentBGM() const { return Source().clip; }

  /// Fades out and starts `audioClip`; if that is playing already, only brings the volume back.
  void ChangeBGM(AudioClip audioClip);
  /// The music is lowered between these two.
  void StartScreenTopNotice();
  void EndScreenTopNotice();
  /// Applies a changed setting, and any pending change of piece, at once.
  void ForceSetVolume();

  void OnFirstFrame() override;

 private:
  AudioSource& Source() const { return GetNode().Require<AudioSource>(); }
  void StartPiece(AudioClip clip);
  Tween FadeVolume(float volume, float speed);
  void FadeForNotice(float volume);

  Tween changeBgmTween_;
  Tween noticeTween_;
};

}  // namespace game
