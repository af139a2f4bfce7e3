#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Plays one clip of its own and any number of one-shots over it. Its volume and pitch apply at
/// once to all that sounds on it. Sound ignores the time scale, and stops when the source is
/// hidden, disabled or destroyed.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioClip ownClip = {}) : clip(ownClip) {}

  /// What `Play` plays, and whether over and over.
  AudioClip clip;
  bool loop = false;
  /// May be above 1.
  float volume = 1;
  float pitch = 1;

  /// Starts `clip` from its beginning.
  void Play();
  /// Stops `clip` and the one-shots.
  void Stop();
  void PlayOneShot(AudioClip oneShot, float volumeScale = 1);

 protected:
  void OnDisable() override { Stop(); }
};

}  // namespace engine
