#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class AudioSource;

/// An open OpenAL device and what sounds on it. Effects are decoded once and kept; music is
/// streamed. Internal to the audio module.
class Mixer {
 public:
  enum class Output { Speakers, Capture };

  /// Null when there is no such device.
  static std::unique_ptr<Mixer> Open(Output output);
  ~Mixer();

  void Start(AudioSource& source, AudioClip clip, float volumeScale, bool loop);
  void Stop(const AudioSource& source);
  void SetPaused(bool paused);
  void Tick();
  std::vector<float> Capture(float seconds);

 private:
  struct Device;
  class Voice;

  explicit Mixer(std::unique_ptr<Device> device);

  void MakeRoomFor(AudioClip clip);

  std::unique_ptr<Device> device_;
  std::map<std::string, unsigned> buffers_;     // Decoded effects by name.
  std::vector<std::unique_ptr<Voice>> voices_;  // Oldest first.
};

}  // namespace engine
