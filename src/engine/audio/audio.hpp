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

/// The game's sound mix. Until a host opens it, the game is silent and sounds are only noted down.
class Audio {
 public:
  static constexpr int kRate = 44100;

  /// Starts mixing, for as many runs as follow. The mix goes on only as far as it is pulled: by
  /// the host's sound output with `Mix`, or by a test with `Capture`.
  static void Open();
  static void Close();
  /// Feeds the music and passes on changes of volume and pitch; the frame loop calls it.
  static void Tick();

  /// Writes the next `frames` frames of the mix into `stereo`, left and right at `kRate`: silence
  /// while the mix is closed. For the sound output's own thread; safe beside Open and Close.
  static void Mix(float* stereo, int frames);
  /// The next `seconds` of the mix, as mono samples at `kRate`.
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
