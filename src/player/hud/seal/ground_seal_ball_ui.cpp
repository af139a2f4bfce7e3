/*
 * Shows one ball for each seal ball still to be found in the band the player is in. The band shown
 * is kept in displaySealIndex_, which is set on entering the ground and again when a move leads
 * into another band; the colour and the number of balls follow from it. GetBall changes the stored
 * count and redraws only if that band is on display. ShakeBalls animates the balls and starts a
 * routine that plays the sounds in step.
 */
#include "player/hud/seal/ground_seal_ball_ui.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

/// Seconds from one ball's rattle to the next one's.
constexpr float kShakeStagger = 0.15f;

}  // namespace

void groundSealBallUI::InitSet() {
  PlayerManager::Entity().BeforePlayerMoveListener.Subscribe(this, &groundSealBallUI::MovePlayer);
}

void groundSealBallUI::EnterGround() {
  GroundUIBase::EnterGround();
  GetNode().SetActive(StageManager::ActiveStageMode() == StageMode::Normal &&
                      TutorialManager::TutorialPlayed(TutorialName::HealBlock));
  ChangeDisplaySealIndex(CurrentGroundInfo().YPosToSealIndex(PlayerManager::Entity().playerPos.y));
}

// Takes the band from the target cell, so the display changes with the move that crosses the
// border.
void groundSealBallUI::MovePlayer(Cell target) {
  if (!inGround) return;
  const int sealIndex = CurrentGroundInfo().YPosToSealIndex(target.y);
  if (sealIndex != displaySealIndex_) ChangeDisplaySealIndex(sealIndex);
}

void groundSealBallUI::GetBall(int sealIndex) {
  GeneralBagSealBall::AddBall(sealIndex);
  if (sealIndex == displaySealIndex_) ChangeDisplayCount();
}

void groundSealBallUI::ChangeDisplaySealIndex(int sealIndex) {
  displaySealIndex_ = sealIndex;
  const Color color = CurrentGroundInfo().GetSeaInfoByIndex(sealIndex).sealColor;
  for (const Ref<Image>& image : ballImages) image->SetColor(color);
  ChangeDisplayCount();
}

void groundSealBallUI::ChangeDisplayCount() {
  // With one ball found, 2 are missing: balls 0 and 1 stay on and ball 2 goes, so the row empties
  // from its end.
  const int missing = kBallCount - GeneralBagSealBall::GetCount(displaySealIndex_);
  for (int i = 0; i < kBallCount; ++i) balls[i]->SetActive(i < missing);
}

void groundSealBallUI::ShakeBalls(int ballCount) {
  if (!GetNode().IsShown()) return;
  // The cap keeps the index inside the arrays if `ballCount` is negative: -1 would give 4. A count
  // above kBallCount gives a negative number, and both loops then do nothing.
  const int missing = std::min(kBallCount - ballCount, kBallCount);
  for (int i = 0; i < missing; ++i) {
    monoTweens_[i].SetTween(Shake(balls[i], 1.2f, 8.f).Delayed(kShakeStagger * i));
  }
  StartRoutine(PlayShakeSounds(missing));
}

Routine groundSealBallUI::PlayShakeSounds(int count) {
  for (int i = 0; i < count; ++i) {
    SoundManager::PlayOneShotRand(ballShakeSound, 1, 0.95f, 1.05f);
    co_await Seconds(kShakeStagger);
  }
}

}  // namespace game
