#include "engine/audio/mixer.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/ogg_reader.hpp"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int64_t kLongestEffect = 10 * kRate;
// Two seconds of music are queued ahead, which rides out any stall in loading.
constexpr int kStreamBuffers = 16;
constexpr int kStreamFrames = kRate / 8;
constexpr size_t kMostVoices = 48;
// A blast can drop dozens of items at once; more copies of a clip only make it louder.
constexpr int kMostVoicesOfClip = 6;
constexpr float kLoudestGain = 4;
constexpr float kLowestPitch = 0.05f;

/// False when the file had nothing left.
bool Fill(ALuint buffer, OggReader& reader, int64_t frames, bool loop) {
  const std::vector<int16_t> samples = reader.Read(frames, loop);
  if (samples.empty()) return false;
  alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
               reader.Rate());
  return true;
}

}  // namespace

struct Mixer::Device {
  ~Device() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (handle) alcCloseDevice(handle);
  }

  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;
};

class Mixer::Voice {
 public:
  Voice(AudioSource& source, AudioClip clip, float volumeScale, bool loop)
      : source_(source), clip_(clip), volumeScale_(volumeScale), loop_(loop) {
    alGenSources(1, &name_);
    alSourcef(name_, AL_MAX_GAIN, kLoudestGain);
    FollowSource();
  }

  ~Voice() {
    alDeleteSources(1, &name_);
    if (stream_) alDeleteBuffers(kStreamBuffers, queue_.data());
  }

  bool IsOf(const AudioSource& source) const { return source_ == &source; }
  AudioClip Clip() const { return clip_; }
  bool IsDispensable() const { return !loop_ && !stream_; }

  void Play(ALuint buffer) {
    alSourcei(name_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(name_, AL_LOOPING, loop_);
    alSourcePlay(name_);
  }

  void Play(std::unique_ptr<OggReader> stream) {
    stream_ = std::move(stream);
    alGenBuffers(kStreamBuffers, queue_.data());
    for (const ALuint buffer : queue_) Enqueue(buffer);
    alSourcePlay(name_);
  }

  /// False once it is over.
  bool Tick() {
    if (!source_) return false;
    FollowSource();
    const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
    if (!stream_) return playing;
    for (int spent = Query(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(name_, 1, &buffer);
      Enqueue(buffer);
    }
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) alSourcePlay(name_);  // It ran dry.
    return true;
  }

 private:
  int Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(name_, property, &value);
    return value;
  }

  void FollowSource() const {
    alSourcef(name_, AL_GAIN, std::max(0.f, source_->volume * volumeScale_));
    alSourcef(name_, AL_PITCH, std::max(kLowestPitch, source_->pitch));
  }

  void Enqueue(ALuint buffer) {
    if (Fill(buffer, *stream_, kStreamFrames, loop_)) alSourceQueueBuffers(name_, 1, &buffer);
  }

  Ref<AudioSource> source_;
  AudioClip clip_;
  float volumeScale_;
  bool loop_;
  ALuint name_ = 0;
  std::unique_ptr<OggReader> stream_;
  std::array<ALuint, kStreamBuffers> queue_{};
};

std::unique_ptr<Mixer> Mixer::Open(Output output) {
  auto device = std::make_unique<Device>();
  // No effect sends: each of the device's voices would keep room for them.
  std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0};
  if (output == Output::Capture) {
    device->handle = alcLoopbackOpenDeviceSOFT(nullptr);
    attributes.insert(attributes.end(),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                       ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate});
  } else {
    device->handle = alcOpenDevice(nullptr);
  }
  if (!device->handle) return nullptr;
  attributes.push_back(0);
  device->context = alcCreateContext(device->handle, attributes.data());
  if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
  return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

Mixer::~Mixer() {
  voices_.clear();
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Mixer::Start(AudioSource& source, AudioClip clip, float volumeScale, bool loop) {
  MakeRoomFor(clip);
  auto voice = std::make_unique<Voice>(source, clip, volumeScale, loop);
  if (const auto known = buffers_.find(clip.Name()); known != buffers_.end()) {
    voice->Play(known->second);
  } else if (auto reader = std::make_unique<OggReader>(clip.Path());
             reader->Frames() > kLongestEffect) {
    voice->Play(std::move(reader));
  } else {
    ALuint& buffer = buffers_[clip.Name()];
    alGenBuffers(1, &buffer);
    Fill(buffer, *reader, reader->Frames(), false);
    voice->Play(buffer);
  }
  voices_.push_back(std::move(voice));
}

void Mixer::MakeRoomFor(AudioClip clip) {
  const auto isCopy = [&](const auto& voice) { return voice->Clip() == clip; };
  const bool tooManyCopies = std::ranges::count_if(voices_, isCopy) >= kMostVoicesOfClip;
  if (!tooManyCopies && voices_.size() < kMostVoices) return;
  const auto oldest = std::ranges::find_if(voices_, [&](const auto& voice) {
    return voice->IsDispensable() && (!tooManyCopies || isCopy(voice));
  });
  if (oldest != voices_.end()) voices_.erase(oldest);
}

void Mixer::Stop(const AudioSource& source) {
  std::erase_if(voices_, [&](const auto& voice) { return voice->IsOf(source); });
}

void Mixer::SetPaused(bool paused) {
  paused ? alcDevicePauseSOFT(device_->handle) : alcDeviceResumeSOFT(device_->handle);
}

void Mixer::Tick() {
  for (size_t i = voices_.size(); i-- > 0;) {
    if (!voices_[i]->Tick()) voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

std::vector<float> Mixer::Capture(float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  alcRenderSamplesSOFT(device_->handle, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

}  // namespace engine
