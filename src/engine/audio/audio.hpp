#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class AudioSource;

/// A sound as it was when it started.
struct PlayedSound {
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

/// The sound output. Until a host opens it, the game is silent and sounds are only noted down.
class Audio {
 public:
  /// Opens the system's output, for as many runs as follow. Without one there is silence.
  static void Open();
  /// Opens an output that plays only as far as `Capture` asks.
  static void OpenForCapture();
  static void Close();
  /// Holds all sound while the game is in the background.
  static void SetPaused(bool paused);
  /// Feeds the music and passes on changes of volume and pitch; the frame loop calls it.
  static void Tick();

  /// The next `seconds` of the mix, as mono samples at 44,100 Hz.
  static std::vector<float> Capture(float seconds);

  /// The run's latest sounds (some thousands), oldest first. Tests may clear it.
  static std::deque<PlayedSound>& Played();
  /// How often the clip of that name is among them.
  static int PlayCount(std::string_view name);

 private:
  friend class AudioSource;

  static void Start(AudioSource& source, AudioClip clip, float volumeScale, bool loop);
  static void Stop(const AudioSource& source);
};

}  // namespace engine
