/*
 * Passes a source's requests on to `Audio`; `Play` clears the source first, so a restarted clip
 * never overlaps itself.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio.hpp"

namespace engine {

void AudioSource::Play() {
  Stop();
  if (clip && IsLive()) Audio::Start(*this, clip, 1, loop);
}

void AudioSource::Stop() { Audio::Stop(*this); }

void AudioSource::PlayOneShot(AudioClip oneShot, float volumeScale) {
  if (oneShot && IsLive()) Audio::Start(*this, oneShot, volumeScale, false);
}

}  // namespace engine
