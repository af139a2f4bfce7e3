#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class AudioSource;

/// Mixes what sounds, for whatever pulls the mix. Effects are decoded once and kept; music is
/// decoded a little ahead as it plays. Internal to the audio module.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  void Start(AudioSource& source, AudioClip clip, float volumeScale, bool loop);
  void Stop(const AudioSource& source);
  void Tick();
  /// Writes the next `frames` stereo frames into `stereo`. Safe on any one other thread.
  void Render(float* stereo, int frames);

 private:
  struct Sound;
  class Voice;

  void MakeRoomFor(AudioClip clip);
  void Remove(size_t index);

  std::mutex lock_;  // Over `voices_` and what they hold, between the game and the device.
  std::map<std::string, std::shared_ptr<const Sound>> effects_;
  std::vector<std::unique_ptr<Voice>> voices_;  // Oldest first.
};

}  // namespace engine
