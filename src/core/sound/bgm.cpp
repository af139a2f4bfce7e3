/*
 * Plays one piece of music at a time and moves its volume with two tweens, one for a change of
 * piece and one for notices. Both write the volume of the same source, so a change of piece kills
 * the two of them before its own fade begins. A new piece starts at the player's full setting,
 * without a fade in.
 */
#include "core/sound/bgm.hpp"

#include "core/sound/sound_list.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

// Volume per second.
constexpr float kChangeSpeed = 0.3f;
constexpr float kNoticeSpeed = 0.2f;
constexpr float kNoticeDivisor = 1.5f;

}  // namespace

float BGM::BgmVolume() { return SaveManager::saveDataSetting->BGMVolume; }

void BGM::OnFirstFrame() { StartPiece(SoundList::Entity().bgmFiled); }

void BGM::ChangeBGM(AudioClip audioClip) {
  changeBgmTween_.Kill();
  noticeTween_.Kill();
  if (audioClip == CurrentBGM()) {
    changeBgmTween_ = FadeVolume(BgmVolume(), kChangeSpeed);
  } else {
    // The clip is switched only when the fade has reached zero; from a volume of 0.6 that takes
    // two seconds.
    changeBgmTween_ =
        FadeVolume(0, kChangeSpeed).OnComplete([this, audioClip] { StartPiece(audioClip); });
  }
}

void BGM::StartScreenTopNotice() { FadeForNotice(BgmVolume() / kNoticeDivisor); }

void BGM::EndScreenTopNotice() { FadeForNotice(BgmVolume()); }

void BGM::ForceSetVolume() {
  // Completing instead of killing lets a pending StartPiece run. The volume is written last, so it
  // replaces whatever the tweens left behind.
  changeBgmTween_.Complete();
  noticeTween_.Kill();
  Source().volume = BgmVolume();
}

void BGM::StartPiece(AudioClip clip) {
  AudioSource& source = Source();
  source.clip = clip;
  source.volume = BgmVolume();
  source.Play();
}

Tween BGM::FadeVolume(float volume, float speed) {
  const auto get = [this] { return Source().volume; };
  const auto set = [this](float value) { Source().volume = value; };
  return ValueTo(*this, get, volume, speed, set).BySpeed().Unscaled();
}

void BGM::FadeForNotice(float volume) {
  noticeTween_.Kill();
  noticeTween_ = FadeVolume(volume, kNoticeSpeed);
}

}  // namespace game
