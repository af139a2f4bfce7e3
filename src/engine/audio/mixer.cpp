#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/ogg_reader.hpp"

namespace engine {
namespace {

constexpr int kRate = Audio::kRate;
constexpr int kChannels = 2;
constexpr int64_t kLongestEffect = 10 * kRate;
// Two seconds of music are decoded ahead, which rides out any stall in loading.
constexpr int64_t kStreamAhead = 2 * kRate;
constexpr int64_t kStreamFrames = kRate / 8;
constexpr size_t kMostVoices = 48;
// A blast can drop dozens of items at once; more copies of a clip only make it louder.
constexpr int kMostVoicesOfClip = 6;
constexpr float kLoudestGain = 4;
constexpr float kLowestPitch = 0.05f;
// A mono sound stands in the middle, a little quieter on each side than on one speaker alone.
constexpr float kMiddleGain = 0.5956621f;
constexpr float kFullScale = 32768;
// A change of volume fades in over this many frames, so that it does not click.
constexpr int kFadeFrames = 2048;
// Positions in a clip count frames in steps of a 4096th.
constexpr int kFractionBits = 12;
constexpr int64_t kWholeFrame = int64_t{1} << kFractionBits;

}  // namespace

/// A whole decoded effect, shared by the voices that play it.
struct Mixer::Sound {
  std::vector<int16_t> samples;  // Channels interleaved.
  int channels = 1;
  int rate = kRate;

  int64_t Frames() const { return static_cast<int64_t>(samples.size()) / channels; }
};

/// One clip sounding. The game's thread makes it, follows its source and decodes music ahead;
/// the device's thread reads it, under the mixer's lock.
class Mixer::Voice {
 public:
  Voice(AudioSource& source, AudioClip clip, float volumeScale, bool loop,
        std::shared_ptr<const Sound> sound)
      : source_(source),
        clip_(clip),
        volumeScale_(volumeScale),
        loop_(loop),
        sound_(std::move(sound)),
        channels_(sound_->channels),
        rate_(sound_->rate) {
    FollowAtOnce();
  }

  Voice(AudioSource& source, AudioClip clip, float volumeScale, bool loop,
        std::unique_ptr<OggReader> stream)
      : source_(source),
        clip_(clip),
        volumeScale_(volumeScale),
        loop_(loop),
        stream_(std::move(stream)),
        channels_(stream_->Channels()),
        rate_(stream_->Rate()) {
    FollowAtOnce();
    Decode(kStreamAhead, nullptr);
  }

  bool IsOf(const AudioSource& source) const { return source_ == &source; }
  AudioClip Clip() const { return clip_; }
  bool IsDispensable() const { return !loop_ && !stream_; }

  /// On the game's thread. False once it is over.
  bool Tick(std::mutex& lock) {
    if (!source_) return false;
    int64_t ahead = 0;
    {
      const std::scoped_lock held(lock);
      Follow();
      if (over_) return false;
      if (!stream_) return true;
      DropPlayed();
      ahead = static_cast<int64_t>(decoded_.size()) / channels_ - (position_ >> kFractionBits);
    }
    Decode(kStreamAhead - ahead, &lock);
    return true;
  }

  /// On the device's thread: adds the next `frames` frames to `stereo`.
  void MixInto(float* stereo, int frames) {
    const int16_t* samples = sound_ ? sound_->samples.data() : decoded_.data();
    const int64_t length =
        sound_ ? sound_->Frames() : static_cast<int64_t>(decoded_.size()) / channels_;
    const bool wraps = loop_ && sound_;
    const auto Sample = [&](int64_t index, int channel) {
      return static_cast<float>(samples[index * channels_ + channel]) / kFullScale;
    };
    for (int frame = 0; frame < frames; ++frame) {
      int64_t at = position_ >> kFractionBits;
      if (at >= length) {
        if (!wraps || length == 0) {
          // Music that has not been decoded yet waits, at its first frame that is missing, which a
          // step above one frame may have passed; everything else is over.
          over_ = !stream_ || streamEnded_;
          position_ = std::min(position_, length << kFractionBits);
          break;
        }
        position_ -= length << kFractionBits;
        at -= length;
      }
      const int64_t next = at + 1 < length ? at + 1 : (wraps ? 0 : at);
      const float fraction =
          static_cast<float>(position_ & (kWholeFrame - 1)) / static_cast<float>(kWholeFrame);
      const auto Interpolated = [&](int channel) {
        const float from = Sample(at, channel);
        return from + (Sample(next, channel) - from) * fraction;
      };
      if (channels_ == 1) {
        const float middle = Interpolated(0) * gain_ * kMiddleGain;
        stereo[frame * kChannels] += middle;
        stereo[frame * kChannels + 1] += middle;
      } else {
        stereo[frame * kChannels] += Interpolated(0) * gain_;
        stereo[frame * kChannels + 1] += Interpolated(1) * gain_;
      }
      if (fadeLeft_ > 0) gain_ += (targetGain_ - gain_) / static_cast<float>(fadeLeft_--);
      position_ += step_;
    }
  }

 private:
  /// Takes the source's volume and pitch; under the lock, once the device may read the voice.
  void Follow() {
    const float gain = std::clamp(source_->volume * volumeScale_, 0.f, kLoudestGain);
    if (gain != targetGain_) fadeLeft_ = kFadeFrames;
    targetGain_ = gain;
    const float pitch = std::max(kLowestPitch, source_->pitch) * static_cast<float>(rate_) / kRate;
    step_ = std::lrint(pitch * static_cast<float>(kWholeFrame));
  }

  /// A sound starts at its volume, with no fade.
  void FollowAtOnce() {
    Follow();
    gain_ = targetGain_;
    fadeLeft_ = 0;
  }

  /// Forgets the music that has been played, all but the frame that is being played.
  void DropPlayed() {
    const int64_t played = position_ >> kFractionBits;
    if (played < kStreamFrames) return;
    decoded_.erase(decoded_.begin(), decoded_.begin() + played * channels_);
    position_ -= played << kFractionBits;
  }

  /// Decodes some `frames` more of the music, adding them under `lock` when one is given.
  void Decode(int64_t frames, std::mutex* lock) {
    while (frames > 0 && !streamEnded_) {
      const std::vector<int16_t> more = stream_->Read(kStreamFrames, loop_);
      const bool ended = static_cast<int64_t>(more.size()) < kStreamFrames * channels_;
      std::unique_lock<std::mutex> held;
      if (lock) held = std::unique_lock(*lock);
      decoded_.insert(decoded_.end(), more.begin(), more.end());
      streamEnded_ = ended;
      frames -= kStreamFrames;
    }
  }

  Ref<AudioSource> source_;
  AudioClip clip_;
  float volumeScale_;
  bool loop_;
  std::shared_ptr<const Sound> sound_;  // Or else the music:
  std::unique_ptr<OggReader> stream_;
  std::vector<int16_t> decoded_;  // From the frame being played on.
  bool streamEnded_ = false;
  int channels_;
  int rate_;
  int64_t position_ = 0;  // In a 4096th of a frame of the clip.
  int64_t step_ = kWholeFrame;
  float gain_ = 0;
  float targetGain_ = 0;
  int fadeLeft_ = 0;  // Frames until the gain reaches the target.
  bool over_ = false;
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::Render(float* stereo, int frames) {
  std::fill(stereo, stereo + static_cast<ptrdiff_t>(frames) * kChannels, 0.f);
  const std::scoped_lock held(lock_);
  for (const auto& voice : voices_) voice->MixInto(stereo, frames);
}

void Mixer::Start(AudioSource& source, AudioClip clip, float volumeScale, bool loop) {
  MakeRoomFor(clip);
  std::unique_ptr<Voice> voice;
  if (const auto known = effects_.find(clip.Name()); known != effects_.end()) {
    voice = std::make_unique<Voice>(source, clip, volumeScale, loop, known->second);
  } else if (auto reader = std::make_unique<OggReader>(clip.Path());
             reader->Frames() > kLongestEffect) {
    voice = std::make_unique<Voice>(source, clip, volumeScale, loop, std::move(reader));
  } else {
    auto sound = std::make_shared<Sound>();
    sound->channels = reader->Channels();
    sound->rate = reader->Rate();
    sound->samples = reader->Read(reader->Frames());
    effects_[clip.Name()] = sound;
    voice = std::make_unique<Voice>(source, clip, volumeScale, loop, std::move(sound));
  }
  const std::scoped_lock held(lock_);
  voices_.push_back(std::move(voice));
}

void Mixer::MakeRoomFor(AudioClip clip) {
  const auto isCopy = [&](const auto& voice) { return voice->Clip() == clip; };
  const bool tooManyCopies = std::ranges::count_if(voices_, isCopy) >= kMostVoicesOfClip;
  if (!tooManyCopies && voices_.size() < kMostVoices) return;
  const auto oldest = std::ranges::find_if(voices_, [&](const auto& voice) {
    return voice->IsDispensable() && (!tooManyCopies || isCopy(voice));
  });
  if (oldest != voices_.end()) Remove(static_cast<size_t>(oldest - voices_.begin()));
}

void Mixer::Remove(size_t index) {
  std::unique_ptr<Voice> gone;
  const std::scoped_lock held(lock_);
  gone = std::move(voices_[index]);
  voices_.erase(voices_.begin() + static_cast<ptrdiff_t>(index));
}

void Mixer::Stop(const AudioSource& source) {
  for (size_t i = voices_.size(); i-- > 0;) {
    if (voices_[i]->IsOf(source)) Remove(i);
  }
}

void Mixer::Tick() {
  for (size_t i = voices_.size(); i-- > 0;) {
    if (!voices_[i]->Tick(lock_)) Remove(i);
  }
}

}  // namespace engine
