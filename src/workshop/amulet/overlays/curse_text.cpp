/*
 * Shows a row of skulls while the amulet is cursed and runs the sequence that lifts the curse.
 * Every display update matches the skulls to the cells that chips cover and power, and beats those
 * that have just advanced. Once the active effect tiles reach the maximum, a routine takes over:
 * it plays the animation, changes the amulet's state partway through and then has the stage
 * refresh its displays.
 */
#include "workshop/amulet/overlays/curse_text.hpp"

#include "core/motion/screen_cover.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "workshop/amulet/overlays/effect_bonus_text.hpp"
#include "workshop/amulet/stage/amulet_stage.hpp"
#include "workshop/amulet/stage/set_ore_menu.hpp"

namespace game::AmuletMenu {
namespace {

constexpr float kBareSkullAlpha = 0.45f;

}  // namespace

void curseText::UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) {
  const bool cursed = amulet.curseState == AmuletInfo::CurseState::Curse;
  cGroup->SetAlpha(cursed ? 1 : 0);
  if (!cursed) return;
  const std::vector<Cell>& tiles = amulet.effectTilePosList;
  for (size_t i = 0; i < imgs.size(); ++i) {
    imgs[i]->GetNode().SetActive(i < tiles.size());
    if (i >= tiles.size()) continue;
    ShowSkull(i, cells.Covered(tiles[i]), cells.Powered(tiles[i]), type == UpdateType::OnSetOre);
  }
  // The state stays Curse until the routine is well under way, so an update in that time gets here
  // again. The running check keeps it from starting a second routine.
  if (amulet.GetActiveEffectTileCount() == AmuletInfo::kMaxEffectTiles && !purifying_.IsRunning()) {
    purifying_ = StartRoutine(PurifyAnim());
  }
}

void curseText::ShowSkull(size_t index, bool covered, bool powered, bool mayPulse) {
  Image& skull = *imgs[index];
  // This compares with what the skull still shows from the last update, so it has to come before
  // the sprite and alpha are set. A skull at 0.45 whose tile gets covered has advanced; one
  // already at 1 has not.
  const bool advanced = powered ? skull.GetSprite() != holySprite : covered && skull.Alpha() < 1;
  if (advanced && mayPulse) curseTweens_[index].SetTween(TweenMethod::DoBeat(skull, 1.1f, 0.3f));
  skull.SetSprite(powered ? holySprite : curseSprite).SetAlpha(covered ? 1 : kBareSkullAlpha);
}

Routine curseText::PurifyAnim() {
  ScreenCover::SetActive(true);
  SoundManager::PlayOneShot(curseSound);
  co_await Seconds(1);

  curseAnimOb->SetActive(true);
  SoundManager::PlayOneShot(skullAppearSound);
  co_await Seconds(kSkullSeconds);

  // The displays read this state, so it changes before they are refreshed. That is 1 + 1.85 = 2.85
  // seconds into the routine.
  setOreMenu->targetAmuletInfo().curseState = AmuletInfo::CurseState::Purify;
  setOreMenu->amuletStage->UpdateStageDisplays(UpdateType::OnPurify);
  TweenMethod::DoBeat(effectBonusText, 1.15f, 0.55f);
  SoundManager::PlayOneShot(purifySound);
  co_await Seconds(kAfterglowSeconds);

  ScreenCover::SetActive(false);
  curseAnimOb->SetActive(false);
}

}  // namespace game::AmuletMenu
