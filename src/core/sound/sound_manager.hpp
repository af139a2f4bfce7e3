#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays the sound effects, scaled by the player's sound volume. Its node holds three audio
/// sources: for plain effects, for random pitches and for given pitches. A source has one pitch,
/// which also bends what still sounds on it. In a scene without a manager nothing is played.
class SoundManager : public Component {
 public:
  static constexpr int kSourceCount = 3;

  static bool Mute();

  static void PlaySound(AudioSource& targetAudioSource, AudioClip targetAudioClip,
                        float volumeMulti);
  static void PlayOneShot(AudioClip audioClip, float volume = 1);
  static void PlayOneShotRand(AudioClip audioClip, float volume = 1, float pitchMin = 0.9f,
                              float pitchMax = 1.2f);
  /// Mind the order: here the pitch comes before the volume.
  static void PlayOneShotPitch(AudioClip audioClip, float pitch, float volume = 1);

  static void PlayButton();
  static void PlaySubButton();
  static void PlayCancel();
  static void PlaySliderOn();
  static void PlaySliderMove();
  static void PlaySliderOff();

  void OnCreate() override;
};

}  // namespace game
