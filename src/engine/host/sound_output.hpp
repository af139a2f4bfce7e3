#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// The system's sound output, which plays the audio module's mix on a thread of its own. Open the
/// mix first and close it after; without a device there is silence.
class SoundOutput {
 public:
  /// Null, after a note in the log, when the system has no sound output.
  static std::unique_ptr<SoundOutput> Open();
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  /// Holds all sound while the game is in the background.
  void SetPaused(bool paused);

 private:
  explicit SoundOutput(uint32_t device) : device_(device) {}

  uint32_t device_;
};

}  // namespace engine
