/*
 * Plays effects and music through the sound classes and checks the clips, volumes and pitches that
 * the audio engine recorded. The fixture sets the music volume before it builds the sound objects,
 * then stops scaled time, so the music's fades have to run on real time.
 */
#include "core/sound/bgm.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/sound/sound_scene.hpp"
#include "engine/audio/audio.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "state/save/save_manager.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

class SoundTest : public SceneTest {
 protected:
  SoundTest() {
    settings.BGMVolume = 1;
    Instantiate(BuildSound, Scene::Root());
    Clock::SetTimeScale(0);
    Frames(1);
  }

  static BGM& Music() { return BGM::Entity(); }
  static float MusicVolume() { return Music().GetNode().Require<AudioSource>().volume; }

  SaveDataSetting& settings = *SaveManager::saveDataSetting;
  const SoundList& sounds = SoundList::Entity();
};

TEST_F(SoundTest, EffectsFollowTheVolumeSetting) {
  settings.SoundVolume = 0.5f;
  SoundManager::PlaySliderMove();
  EXPECT_EQ(Audio::Played().back().clip, sounds.sliderMove);
  // A setting of 0.5 gives 0.3, so this effect carries a factor of 0.6 of its own.
  EXPECT_FLOAT_EQ(Audio::Played().back().volume, 0.3f);
  EXPECT_FLOAT_EQ(Audio::Played().back().pitch, 1.05f);
  SoundManager::PlayOneShotRand(sounds.digOre, 1, 1.1f, 1.2f);
  // The pitch is random between 1.1 and 1.2; the middle with this tolerance covers the whole
  // range.
  EXPECT_NEAR(Audio::Played().back().pitch, 1.15f, 0.051f);
  SoundManager::PlayButton();
  EXPECT_EQ(Audio::Played().back().pitch, 1);

  settings.SoundVolume = 0;
  SoundManager::PlayCancel();
  // At volume 0 the cancel sound leaves no record, so the last one is still the button's.
  EXPECT_EQ(Audio::Played().back().clip, sounds.button);
}

TEST_F(SoundTest, AnotherPieceStartsAtFullVolumeAfterAFade) {
  Music().ChangeBGM(sounds.bgmGoal);
  Advance(3.3f);
  EXPECT_EQ(Music().CurrentBGM(), sounds.bgmFiled);
  Advance(0.1f);
  EXPECT_EQ(Audio::Played().back().clip, sounds.bgmGoal);
  EXPECT_TRUE(Audio::Played().back().loop);
  EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(SoundTest, ANoticeLowersTheMusicUntilItEndsOrThePieceIsAskedForAgain) {
  Music().StartScreenTopNotice();
  Advance(1.7f);
  EXPECT_NEAR(MusicVolume(), 0.667f, 0.001f);
  Music().EndScreenTopNotice();
  Advance(1.7f);
  EXPECT_EQ(MusicVolume(), 1);

  Music().StartScreenTopNotice();
  Advance(0.5f);
  // Asking for the piece that is already playing brings the volume back without a restart, hence
  // the play count of 1 below.
  Music().ChangeBGM(sounds.bgmFiled);
  Advance(2);
  EXPECT_EQ(MusicVolume(), 1);
  EXPECT_EQ(Audio::PlayCount("music/surface"), 1);
}

TEST_F(SoundTest, ANewSettingFinishesAChangeAndSilentMusicStillChanges) {
  Music().ChangeBGM(sounds.bgmGoal);
  Advance(1);
  settings.BGMVolume = 0;
  // One second in, the change is still fading; setting the volume completes it at once.
  Music().ForceSetVolume();
  EXPECT_EQ(Music().CurrentBGM(), sounds.bgmGoal);
  EXPECT_EQ(MusicVolume(), 0);

  Music().ChangeBGM(sounds.bgmFiled);
  // Silent music has nothing to fade out, so one frame is enough instead of over three seconds.
  Frames(1);
  EXPECT_EQ(Music().CurrentBGM(), sounds.bgmFiled);
}

}  // namespace
}  // namespace game
