/*
 * Shows the ruin's curse and reacts to its changes. Both events of GeneralBagCurse lead to
 * SetDisplay, which rereads the state from the bag, so the event's bool picks only the sound and
 * the mark. A change is announced with a sound, plus a floating mark when the level itself moved;
 * a plain set refreshes without either.
 */
#include "player/hud/ruin/ground_curse_ui.hpp"

#include <fmt/format.h>

#include "core/sound/sound_manager.hpp"
#include "engine/base/random.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/ground/stage_manager.hpp"

namespace game {

void curseTextDisplay::PlayAnim(bool up) {
  const int index = up ? 0 : 1;
  Node& mark = *tms[index];
  RandomStream& random = Random::Cosmetic();
  // The move below is relative, so the mark first returns to near the origin; otherwise a replay
  // would start where the last one ended.
  mark.SetScale(0.7f).SetPosition({random.Float(-0.1f, 0.1f), random.Float(-0.1f, 0.1f)});
  seqs_[index].SetTween(Sequence(*this)
                            .Append(ScaleTo(mark, 1, 0.3f).Eased(Ease::OutBack))
                            .Join(MoveYTo(mark, up ? 0.3f : -0.3f, 0.8f).Relative())
                            .Wait(0.6f)
                            .Append(ScaleTo(mark, 0, 0.2f)));
}

void groundCurseUI::InitSet() {
  SetDisplay(false, false);
  GeneralBagCurse::OnChangeListener.Subscribe(this, [this](bool up) { SetDisplay(true, up); });
  GeneralBagCurse::OnSetListener.Subscribe(this, [this] { SetDisplay(false, false); });
}

void groundCurseUI::EnterGround() {
  GroundUIBase::EnterGround();
  GetNode().SetActive(StageManager::ActiveStageMode() == StageMode::Ruin);
}

void groundCurseUI::SetDisplay(bool playAnim, bool upCurse) {
  const int lv = GeneralBagCurse::CurseLv();
  lvText->SetText(std::to_string(lv));
  effectText->SetText(fmt::format("+{}%", GeneralBagCurse::GetCurrentHPEffect()));
  // There is one pip fewer than the points of a level, since the last point brings the next level.
  // With RemainExp at 2, pips 0 and 1 are filled.
  for (int i = 0; i < kPipCount; ++i) {
    meterImages[i]->SetSprite(i < GeneralBagCurse::RemainExp() ? meterFillSprite
                                                               : meterEmptySprite);
  }

  // Stores the level and compares it with the one shown before, so a refresh at the same level
  // does not count as new.
  const bool newLevel = std::exchange(displayLv_, lv) != lv;
  if (playAnim) AnnounceChange(upCurse, newLevel);
  if (newLevel) lvTextTween_.SetTween(ScaleTo(lvText, 1.2f, 0.15f).Linear().Yoyo());
  ShakeIcon();
}

void groundCurseUI::AnnounceChange(bool upCurse, bool newLevel) {
  const AudioClip clip = curseDropSounds[upCurse ? 0 : 1];
  if (!newLevel) return SoundManager::PlayOneShotRand(clip, 1, 0.85f, 1);
  SoundManager::PlayOneShotPitch(clip, 1.1f);
  curseTextDisplay->PlayAnim(upCurse);
}

void groundCurseUI::ShakeIcon() {
  // The flag is cleared here and set again after one unscaled second, so a burst of changes starts
  // a single shake.
  if (!std::exchange(playShakeAnim_, false)) return;
  // A pause can hold the last shake past its second; starting from mid-shake would shift the icon.
  shakeTween_.SetTween(Shake(curseImgTM, 0.65f, 8.f, 20));
  DelayedCall(*this, 1, [this] { playShakeAnim_ = true; }).Unscaled();
}

}  // namespace game
