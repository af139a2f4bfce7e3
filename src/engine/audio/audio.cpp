/*
 * Owns the one mixer and the record of sounds started in this run. Sources start and stop sounds
 * through Audio on the game's thread, while the output pulls finished frames with Mix from its
 * own. A null mixer means closed: Mix then writes silence, and Start still adds to the record.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/base/log.hpp"
#include "engine/base/run.hpp"

namespace engine {
namespace {

constexpr size_t kHistoryLength = 4096;

// The mix outlives runs. The game's thread alone changes what it holds; the output's thread
// reads it under the lock.
std::unique_ptr<Mixer> mixer;
std::mutex mixerLock;
RunStatic<std::deque<PlayedSound>> history;

}  // namespace

void Audio::Open() {
  // Built before the lock is taken, so that the output's thread waits only for the pointer to
  // change hands.
  auto opened = std::make_unique<Mixer>();
  const std::scoped_lock held(mixerLock);
  mixer = std::move(opened);
}

void Audio::Close() {
  // Declared before the lock, so it is destroyed after the lock is released; the old mixer's
  // teardown does not hold up the output's thread.
  std::unique_ptr<Mixer> closed;
  const std::scoped_lock held(mixerLock);
  closed = std::move(mixer);
}

void Audio::Tick() {
  if (mixer) Guarded([] { mixer->Tick(); });
}

void Audio::Mix(float* stereo, int frames) {
  const std::scoped_lock held(mixerLock);
  if (mixer) {
    mixer->Render(stereo, frames);
  } else {
    std::fill(stereo, stereo + static_cast<ptrdiff_t>(frames) * 2, 0.f);
  }
}

std::vector<float> Audio::Capture(float seconds) {
  // Half a second gives 22050 frames, and so 44100 floats for the two channels. A fraction of a
  // frame is dropped. The call moves the mix on, as any pull does.
  const auto frames = static_cast<int>(seconds * kRate);
  std::vector<float> stereo(static_cast<size_t>(frames) * 2);
  Mix(stereo.data(), frames);
  std::vector<float> mono(static_cast<size_t>(frames));
  for (size_t frame = 0; frame < mono.size(); ++frame) {
    mono[frame] = (stereo[2 * frame] + stereo[2 * frame + 1]) / 2;
  }
  return mono;
}

std::deque<PlayedSound>& Audio::Played() { return *history; }

int Audio::PlayCount(std::string_view name) {
  return static_cast<int>(std::ranges::count_if(
      *history, [&](const PlayedSound& sound) { return sound.clip.Name() == name; }));
}

void Audio::Start(AudioSource& source, AudioClip clip, float volumeScale, bool loop) {
  // Makes room before the append, so the record never grows past kHistoryLength.
  if (history->size() == kHistoryLength) history->pop_front();
  history->push_back({clip, source.volume * volumeScale, source.pitch, loop});
  if (mixer) Guarded([&] { mixer->Start(source, clip, volumeScale, loop); });
}

void Audio::Stop(const AudioSource& source) {
  if (mixer) mixer->Stop(source);
}

}  // namespace engine
