#include "engine/audio/audio.hpp"

#include <algorithm>
#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/base/log.hpp"
#include "engine/base/run.hpp"

namespace engine {
namespace {

constexpr size_t kHistoryLength = 4096;

// The device belongs to the host and outlives runs.
std::unique_ptr<Mixer> mixer;
RunStatic<std::deque<PlayedSound>> history;

}  // namespace

void Audio::Open() {
  Close();
  mixer = Mixer::Open(Mixer::Output::Speakers);
  if (!mixer) Log::Info("no audio device: the game is silent");
}

void Audio::OpenForCapture() {
  Close();
  mixer = Mixer::Open(Mixer::Output::Capture);
}

void Audio::Close() { mixer.reset(); }

void Audio::SetPaused(bool paused) {
  if (mixer) mixer->SetPaused(paused);
}

void Audio::Tick() {
  if (mixer) Guarded([] { mixer->Tick(); });
}

std::vector<float> Audio::Capture(float seconds) {
  return mixer ? mixer->Capture(seconds) : std::vector<float>();
}

std::deque<PlayedSound>& Audio::Played() { return *history; }

int Audio::PlayCount(std::string_view name) {
  return static_cast<int>(std::ranges::count_if(
      *history, [&](const PlayedSound& sound) { return sound.clip.Name() == name; }));
}

void Audio::Start(AudioSource& source, AudioClip clip, float volumeScale, bool loop) {
  if (history->size() == kHistoryLength) history->pop_front();
  history->push_back({clip, source.volume * volumeScale, source.pitch, loop});
  if (mixer) Guarded([&] { mixer->Start(source, clip, volumeScale, loop); });
}

void Audio::Stop(const AudioSource& source) {
  if (mixer) mixer->Stop(source);
}

}  // namespace engine
