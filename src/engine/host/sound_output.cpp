#include "engine/host/sound_output.hpp"

#include <SDL.h>

#include "engine/audio/audio.hpp"
#include "engine/base/log.hpp"

namespace engine {
namespace {

// About 23 ms a call, so that a sound starts within a frame or two of being asked for.
constexpr int kDeviceFrames = 1024;

void Feed(void* /*unused*/, Uint8* bytes, int length) {
  Audio::Mix(reinterpret_cast<float*>(bytes), length / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("no audio device: the game is silent");
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = Audio::kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kDeviceFrames;
  wanted.callback = Feed;
  // SDL converts the mix to whatever the device takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Log::Info("no audio device: the game is silent");
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SoundOutput>(new SoundOutput(device));
}

SoundOutput::~SoundOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::SetPaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

}  // namespace engine
