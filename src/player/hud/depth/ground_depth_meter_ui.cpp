/*
 * Turns the player's moves and depth records into what the depth widget shows. InitSet subscribes
 * ShowPlace to the move listener, EnterGround resets the texts for the stage, and moves in the
 * ground then update the number and the arrow. The two checks compare a saved record with a
 * milestone and share PlayReachText for the announcement.
 */
#include "player/hud/depth/ground_depth_meter_ui.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "ground/tuning/depth.hpp"
#include "player/hud/widget_fade.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr int kNormalDepth = 999;
constexpr int kRuinDepth = 500;
constexpr float kLastColumn = 28;

bool InRuin() { return StageManager::ActiveStageMode() == StageMode::Ruin; }

}  // namespace

int groundDepthMeterUI::MaxDepth() { return InRuin() ? kRuinDepth : kNormalDepth; }

void groundDepthMeterUI::InitSet() {
  canvasGroup = GetNode().Require<CanvasGroup>();
  PlayerManager::Entity().AfterPlayerMoveListener.Subscribe(this, &groundDepthMeterUI::ShowPlace);
}

void groundDepthMeterUI::EnterGround() {
  GroundUIBase::EnterGround();
  deepText->SetText("0");
  maxdepthText->SetText(std::to_string(MaxDepth()));
}

void groundDepthMeterUI::ShowPlace(Cell cell) {
  if (!inGround) return;
  // Rows below the surface have a negative y; at y = -1003 in the normal stage the text stays at
  // 999.
  deepText->SetText(std::to_string(std::min(-cell.y, MaxDepth())));
  // Column 14 gives 14 / 28 * 90 = 45, half the reach; the arrow keeps its height.
  xPosArrowRTM->SetAnchoredPosition(
      {cell.x / kLastColumn * kArrowReach, xPosArrowRTM->AnchoredPosition().y});
}

void groundDepthMeterUI::SetLookable(bool judge) {
  lookableMonoTween_.SetTween(FadeWidget(*canvasGroup, judge));
}

void groundDepthMeterUI::CheckRewardGettable() {
  const int depth = -SaveManager::saveDataGeneral->ReachHeightRecord;
  if (!depthRewardInfo) return;
  const std::optional<LocString> gift = depthRewardInfo(depth);
  if (!gift) return;
  PlayReachText(rewardLocString.With("Reward", *gift));
  if (building_DepthReward) building_DepthReward();
}

void groundDepthMeterUI::CheckRuinLayerClear() {
  if (!InRuin()) return;
  SaveDataGroundOtherRuin& ruin = *SaveManager::saveDataGroundOtherRuin;
  const int depth = -ruin.currentCaveReachRecord;
  // A passed band is noticed on the first row after it: depth kBandRows + 1 gives layer 0, 2 *
  // kBandRows + 1 gives layer 1, and depth 1 gives -1, which is rejected.
  const int layer = depth / kBandRows - 1;
  if (depth % kBandRows != 1 || layer < 0 || layer >= kRuinLayerCount) return;
  // The exchange comes first so that the altar is marked even at a depth where nothing is
  // announced; a layer already marked stays silent.
  if (std::exchange(ruin.markAltarPos[layer], true) || depth >= kRuinDepth) return;
  PlayReachText(alterLocString);
  TutorialManager::PlayTutorial(TutorialName::MapAltarMark, 1);
}

void groundDepthMeterUI::PlayReachText(const LocString& text) {
  SoundManager::PlayOneShot(rewardSound);
  rewardText->SetText(text).SetAlpha(0);
  rewardText->GetNode().SetScale(1.5f);
  seq_.SetTween(Sequence(*this)
                    .Append(ScaleTo(rewardText, 1, 0.6f).Eased(Ease::OutBack))
                    .Join(FadeTo(rewardText, 1, 0.4f))
                    .Wait(5)
                    .Append(ScaleTo(rewardText, 0, 0.3f)));
}

}  // namespace game
