/*
 * Checks the shipped sound files as data, then the playing of them through an audio source. The
 * asset tests decode each file and measure peaks at its end or loop seam. The playback tests use
 * Capture to take the mixed sound and Frames to let the game update its sources, so capturing
 * without a frame imitates a stalled game.
 */
#include "engine/audio/audio.hpp"

#include <cmath>
#include <span>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/ogg_reader.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/assets.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

constexpr int kRate = 44100;
// Brings 16-bit samples to a scale where 1 is the loudest.
constexpr float kFullScale = 32768;

// Takes the loudest sample of either sign, or 0 for an empty range. Each sample becomes a float
// before abs, so -32768 keeps its size.
template <class Samples>
float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(AudioAssets, NoEffectIsSilentClippedOrCutOff) {
  const auto files = Assets::List("audio/effects", ".ogg");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    OggReader reader(Assets::Path("audio/effects/" + file));
    const auto samples = reader.Read(reader.Frames());
    const float peak = Peak(samples) / kFullScale;
    EXPECT_GT(peak, 0.05f) << file;
    EXPECT_LT(peak, 0.95f) << file;
    // The file must have died away by its last 32 samples; last() needs at least that many.
    EXPECT_LT(Peak(std::span(samples).last(32)) / kFullScale, 0.01f) << file;
  }
}

TEST(AudioAssets, MusicLoopsWithoutAGapOrAClick) {
  constexpr size_t kBlock = kRate / 20 * 2;  // A twentieth of a second of stereo.
  const auto files = Assets::List("audio/music", ".ogg");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    OggReader reader(Assets::Path("audio/music/" + file));
    EXPECT_GE(reader.Frames(), 40 * kRate) << file;
    // Reads one second past the end with looping on, so the seam lies inside the buffer.
    const auto samples = reader.Read(reader.Frames() + kRate, true);
    const size_t seam = reader.Frames() * 2;
    EXPECT_LT(Peak(samples) / kFullScale, 0.95f) << file;
    EXPECT_GT(Peak(std::span(samples).subspan(seam - kBlock, kBlock)) / kFullScale, 0.03f) << file;
    EXPECT_GT(Peak(std::span(samples).subspan(seam, kBlock)) / kFullScale, 0.03f) << file;
    // Stereo samples are interleaved, so two back is the same channel one frame earlier; a large
    // step there is heard as a click.
    EXPECT_LT(std::abs(samples[seam] - samples[seam - 2]) / kFullScale, 0.05f) << file;
  }
}

class AudioTest : public SceneTest {
 protected:
  // The source member is made before this body runs, and Close runs before the base class takes
  // the scene down.
  AudioTest() { Audio::Open(); }
  ~AudioTest() override { Audio::Close(); }

  AudioSource& source = Scene::Root().AddChild().Add<AudioSource>();
};

TEST_F(AudioTest, OneShotsOverlapAndTakeVolumeAndPitch) {
  const AudioClip clip = AudioClip::Load("effects/long_press_start");
  source.PlayOneShot(clip, 0.5f);
  const float half = Peak(Audio::Capture(1));
  ASSERT_GT(half, 0.01f);

  source.PlayOneShot(clip, 1.5f);
  source.PlayOneShot(clip, 0.5f);
  // The two shots start together, so their peaks add up: (1.5 + 0.5) / 0.5 = 4. Neither volume may
  // be cut to 1.
  EXPECT_NEAR(Peak(Audio::Capture(1)) / half, 4, 0.1f);

  source.pitch = 3;
  source.PlayOneShot(clip);
  // At triple pitch, 0.15 seconds covers 0.45 seconds of the clip, which must be over by then.
  Audio::Capture(0.15f);
  EXPECT_LT(Peak(Audio::Capture(1)), 0.001f);
  EXPECT_EQ(Audio::PlayCount(clip.Name()), 4);
}

TEST_F(AudioTest, MusicStreamsOnThroughAStallAndEndsWithItsSource) {
  source.clip = AudioClip::Load("music/surface");
  source.loop = true;
  source.Play();
  for (int second = 0; second < 5; ++second) {
    Audio::Capture(0.9f);
    EXPECT_GT(Peak(Audio::Capture(0.1f)), 0.03f);
    Frames(1);
  }
  // Five seconds without a frame; sound has to be back after a single one.
  Audio::Capture(5);
  Frames(1);
  EXPECT_GT(Peak(Audio::Capture(0.5f)), 0.1f);

  source.volume = 0.01f;
  Frames(1);
  Audio::Capture(0.1f);
  EXPECT_LT(Peak(Audio::Capture(0.5f)), 0.02f);

  source.GetNode().Destroy();
  Frames(1);
  Audio::Capture(0.1f);
  EXPECT_LT(Peak(Audio::Capture(0.5f)), 0.0001f);
}

TEST_F(AudioTest, MusicAtAHigherPitchStreamsOnThroughAStall) {
  source.clip = AudioClip::Load("music/surface");
  source.loop = true;
  source.pitch = 1.5f;
  source.Play();
  for (int stall = 0; stall < 3; ++stall) {
    // At this pitch the stall uses up 4.5 seconds of music.
    Audio::Capture(3);
    Frames(1);
    EXPECT_GT(Peak(Audio::Capture(0.5f)), 0.03f);
  }
}

TEST_F(AudioTest, AChangeOfVolumeFadesRatherThanClicks) {
  source.clip = AudioClip::Load("music/surface");
  source.loop = true;
  source.Play();
  Audio::Capture(1);
  source.volume = 0;
  Frames(1);
  Audio::Capture(0.01f);
  // Between 10 and 20 milliseconds the fade must still be audible; after 70 it must be exactly
  // silent.
  EXPECT_GT(Peak(Audio::Capture(0.01f)), 0.01f);
  Audio::Capture(0.05f);
  EXPECT_EQ(Peak(Audio::Capture(0.5f)), 0);
}

TEST_F(AudioTest, AMissingClipIsNamedAndPlaysNothing) {
  // Loading a missing clip does not throw; the log names the full path, and playing it is not
  // counted.
  source.PlayOneShot(AudioClip::Load("effects/nothing"));
  ExpectLogged("audio/effects/nothing.ogg");
  EXPECT_TRUE(Audio::Played().empty());
}

}  // namespace
}  // namespace engine
