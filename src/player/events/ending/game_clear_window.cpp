/*
 * Plays the ending in two halves that share the title, the light and the confetti, so PlayAnim1
 * must follow PlayAnim0. The first half lights the player's place and raises the title; the
 * confetti it starts keeps falling until the second half stops it. The second copies the saved
 * statistics into the window, reveals them row by row, then waits for the close button before it
 * marks the ending as shown and shrinks everything away.
 */
#include "player/events/ending/game_clear_window.hpp"

#include <algorithm>

#include "core/buttons/custom_button.hpp"
#include "core/sound/bgm.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/text/label.hpp"
#include "ground/scenery/easter_egg.hpp"
#include "player/events/event_aids.hpp"
#include "player/player_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kRaisedTitleY = 700;

void Fill(const gameClearWindow::ValueTexts& texts) {
  const SaveDataStatistics& record = *SaveManager::saveDataStatistics;
  texts.playtime->SetVariable("Value", record.playTime.GetTimeStr());
  texts.destroyBlock->SetVariable("Value", record.BlockDestroyedCount);
  texts.gimlol->SetVariable("Value", record.CreatedGimloCount);
  texts.enchaPer->SetVariable("Value", UsedPercent(record.EnchantUsedStatistics));
}

}  // namespace

// Needs at least one entry, because the size is the divisor. One true entry out of three gives
// 33.3, which rounds to 33.
int UsedPercent(const std::vector<bool>& used) {
  const auto count = static_cast<float>(std::ranges::count(used, true));
  return RoundToInt(count / static_cast<float>(used.size()) * 100);
}

Routine gameClearWindow::PlayAnim0() {
  easterEggManager::Entity().ActivateWoodsign();
  co_await Seconds(1.2f);
  SoundManager::PlayOneShot(startEndingSound);
  goalLight->SetWorldPosition(Vec2(PlayerManager::Entity().playerPos));
  // Not awaited: the light grows during the 1.5 seconds of waiting below, and is at full size when
  // the music changes.
  ScaleTo(goalLight->SetActive(true), 1.f, 1.5f).Eased(Ease::InOutSine);
  co_await Seconds(1.5f);

  BGM::Entity().ChangeBGM(SoundList::Entity().bgmGoal);
  SoundManager::PlayOneShot(openSound);
  confetti->Play();
  poppers->Play();
  co_await PopOpen(*titleOb, 0.6f);
  co_await AnchoredMoveYTo(titleOb, kRaisedTitleY, 0.5f).Delayed(1);
  co_await Seconds(1);
}

Routine gameClearWindow::PlayAnim1() {
  goalLight->SetActive(false);
  // Both sets are filled from the same record before the window appears, so the shared picture
  // shows the same numbers.
  Fill(values);
  Fill(shareValues);
  SoundManager::PlayOneShot(appearInfoWindowSound);
  co_await PopOpen(*infoWindowOb, 0.4f);
  co_await Seconds(0.7f);
  co_await ShowRows();
  SoundManager::PlayOneShot(clapSound);
  poppers->Play();
  co_await Seconds(1);

  // Only the second tween is awaited, so both buttons unfold side by side.
  Unfold(*shareButton);
  co_await Unfold(closeButton->GetNode());
  co_await WaitForClick(closeButton);
  SaveManager::saveDataGeneral->alreadyShowEnding = true;
  confetti->Stop();
  // The four tweens run together and take 0.3 seconds, well within the wait that follows.
  for (Node* part : {&*titleOb, &*infoWindowOb, &closeButton->GetNode(), &*shareButton})
    EndCloseAnim(*part);
  co_await Seconds(1);
}

Routine gameClearWindow::ShowRows() {
  // A row's texts fade in together over 0.4 seconds, and the next row starts 1.1 seconds after
  // this one. Three rows thus take 3.3 seconds.
  for (const Node* row : info->Children()) {
    SoundManager::PlayOneShot(appearTextSound);
    for (const Node* text : row->Children()) FadeTo(text->Require<Label>(), 1, 0.4f);
    co_await Seconds(1.1f);
  }
}

}  // namespace game
