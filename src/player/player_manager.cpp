/*
 * Turns the held direction into one grid action at a time. `CheckAction` runs each frame and, when
 * idle, hands over to `DoAction`, which picks the bump, the dig or the walk. A tween times each of
 * them and ends in `EndAction`, which looks at the input again. `whileAction_` guards the whole
 * cycle, and `AbortAction` is the way out of it before the tween completes.
 */
#include "player/player_manager.hpp"

#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/camera.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/light/player_light_up.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/hud/depth/ground_depth_meter_ui.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/looks/player_model.hpp"
#include "player/pierce.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kDelayPerExtraItem = 0.1f;
constexpr float kLongestBagDelay = 1;
constexpr float kBumpDistance = 0.1f;
constexpr float kBumpTime = 0.1f;
constexpr float kStringForce = 80;
constexpr int kMaxCriticalCount = 999'999'999;

float SpeedFactor(int percent) { return static_cast<float>(percent) / 100; }

}  // namespace

void PlayerManager::InitSet() {
  const Vec2 start = GetNode().WorldPosition();
  playerPos = {RoundToInt(start.x), RoundToInt(start.y)};
  playerArrowInput->InitSet();
  playerModel->InitSet();
  playerLightUp->InitSet();
  playerEquipInfo::Entity().InitSet();
  if (playerFollowGhosts) playerFollowGhosts();
}

void PlayerManager::CheckAction() {
  if (!playerArrowInput->whileInput) return;
  const Direction held = playerArrowInput->inputDir;
  // An overfull bag makes a dig so slow that the player may turn away from it.
  if (whileDig_ && held != actionDir && IsSlowedByBag()) AbortAction();
  // A tap walks one cell however fast the walk: the next step of the same press waits until the
  // arrow has been down for as long as a step at normal speed takes.
  const auto& input = *playerArrowInput;
  if (movedInPress_ == input.pressCount && input.HeldSeconds() < moveTime) return;
  if (!whileAction_) DoAction(held);
}

void PlayerManager::DoAction(Direction dir) {
  // Set before the listeners run, so that a `CheckAction` made by one of them starts no second
  // action.
  whileAction_ = true;
  // A warp changes the facing without turning the figure.
  if (dir != actionDir || dir != playerModel->Facing()) {
    actionDir = dir;
    playerModel->SetActionDir(dir);
    OnChangeActionDirListener.Raise(dir);
  }
  actionPos_ = playerPos + DirectionExt::ToV2Int(actionDir);
  if (!GroundGrid::InArea(actionPos_)) return DoOutOfArea();
  if (GroundBlocks::BlockAt(actionPos_)) return DoDig();
  DoMove();
}

// Checks the input at once instead of on the next frame, so a held arrow joins one action to the
// next without a pause.
void PlayerManager::EndAction() {
  whileAction_ = false;
  CheckAction();
}

// The old action has to stop first, or its tween would go on moving the node after the warp.
// `playerPos` changes before the events, so listeners already read the new cell from it.
void PlayerManager::WarpPlayer(Cell cell) {
  AbortAction();
  playerPos = cell;
  BeforePlayerMoveListener.Raise(cell);
  AfterPlayerMoveListener.Raise(playerPos);
  GetNode().SetWorldPosition(Vec2(cell));
  View::Cut();
  actionDir = Direction::Left;
}

// Clears up after any of the three actions. The figure's local position is reset because a bump
// shifts the figure and not the player's node. It does not go through `EndAction`, so no new
// action starts from here.
void PlayerManager::AbortAction() {
  if (!whileAction_) return;
  actionTween_.Kill();
  moveForceStringCor_.Stop();
  playerModel->EndMove();
  playerModel->GetNode().SetPosition({0, 0});
  if (whileDig_) playerModel->EndDig();
  whileDig_ = false;
  whileAction_ = false;
}

// The grid position jumps to the target at once and the node catches up. At a speed of 200 the
// step takes 0.25 / 2 = 0.125 s.
void PlayerManager::DoMove() {
  const float speed = SpeedFactor(playerEquipInfo::Current().SpeedMove);
  movedInPress_ = playerArrowInput->pressCount;
  moveForceStringCor_ = StartRoutine(MoveForceToString(actionDir));
  playerModel->StartMove(speed);
  playerPos = actionPos_;
  // Made before the listeners run, so that one of them that warps the player can end it.
  actionTween_ = WorldMoveTo(*this, Vec2(playerPos), moveTime / speed).Linear().OnComplete([this] {
    EndMove();
  });
  BeforePlayerMoveListener.Raise(playerPos);
  // A listener that warped the player has ended the tween, and the broken-off step then sets no
  // record.
  if (actionTween_) UpdateDepthRecords();
}

void PlayerManager::EndMove() {
  moveForceStringCor_.Stop();
  playerModel->EndMove();
  AfterPlayerMoveListener.Raise(playerPos);
  EndAction();
}

// Rows count downwards from 0, so a deeper row is a smaller number: with a record of -12, row -13
// replaces it and row -12 does not. The references write straight into the save data.
void PlayerManager::UpdateDepthRecords() {
  const int row = playerPos.y;
  if (int& record = SaveManager::saveDataGeneral->ReachHeightRecord; row < record) {
    record = row;
    groundDepthMeterUI->CheckRewardGettable();
  }
  if (int& record = StageManager::CurrentGroundOtherSaveData().currentCaveReachRecord;
      row < record) {
    record = row;
    groundDepthMeterUI->CheckRuinLayerClear();
    // Sits inside the record branch, so coming back to the deepest row under the same record does
    // not count again.
    if (row == -GROUNDHEIGHT && StageManager::ActiveStageMode() == StageMode::Normal) {
      ++SaveManager::saveDataStatistics->ReachToDeepestHeightCount;
    }
  }
}

// Pushes against the walking direction and has no end of its own: `EndMove` or `AbortAction` must
// stop it.
Routine PlayerManager::MoveForceToString(Direction dir) {
  if (!pushTopMenuString || !DirectionExt::IsHorizontal(dir)) co_return;
  while (true) {
    pushTopMenuString(-DirectionExt::ToV2(dir) * kStringForce);
    co_await NextFrame();
  }
}

bool PlayerManager::IsSlowedByBag() const {
  return playerGroundInOutChecker::Entity().inGround && groundBagUI->isOver();
}

// At a speed of 200 a dig takes 0.2 s. Three items too many make it 0.5 s, and ten or more reach
// the cap at 1.2 s. The figure's speed is worked out from the final time, here 0.4 / 0.5 = 0.8, so
// the swing slows with the dig.
void PlayerManager::DoDig() {
  whileDig_ = true;
  float seconds = digTime / SpeedFactor(playerEquipInfo::Current().CalcSpeedDig());
  if (IsSlowedByBag()) {
    seconds += std::min(kLongestBagDelay,
                        static_cast<float>(groundBagUI->overCount()) * kDelayPerExtraItem);
  }
  playerModel->SetDigSpeed(digTime / seconds);
  playerModel->StartDig();
  actionTween_ = DelayedCall(*this, seconds / 2, [this, seconds] {
    // Scheduled first, so that a hit that warps the player can end it.
    actionTween_ = DelayedCall(*this, seconds / 2, [this] { EndDig(); });
    Hit();
  });
}

// Looks the block up again, because half the dig has passed since `DoAction` found it and it may
// be gone; then no battery is used. The damage is worked out once, and the pierce reuses it.
void PlayerManager::Hit() {
  GroundBlockBase* block = GroundBlocks::BlockAt(actionPos_);
  if (!block) return;
  const AtkDamage hit = playerEquipInfo::Current().GetAtkDamage(*block);
  if (hit.critical) {
    int& count = SaveManager::saveDataStatistics->CriticalCount;
    count = CappedSum(count, 1, kMaxCriticalCount);
  }
  block->DigBlock(hit.damage, hit.multi, hit.critical);
  groundBatteryUI->UseBattery(playerEquipInfo::Current().Cost);
  if (hit.critical) OnCriticalListener.Raise();
  TryPierce(*block, actionDir, hit);
}

// `whileDig_` is cleared before `EndAction`, which may start the next dig at once and set it
// again.
void PlayerManager::EndDig() {
  whileDig_ = false;
  playerModel->EndDig();
  EndAction();
}

// Only the figure moves, 0.1 out and back, while `playerPos` stays. The action lasts until the
// tween completes, which spaces out the sound while the arrow is held.
void PlayerManager::DoOutOfArea() {
  SoundManager::PlayOneShotRand(SoundList::Entity().outOfDigArea);
  actionTween_ = MoveTo(playerModel, DirectionExt::ToV2(actionDir) * kBumpDistance, kBumpTime)
                     .Linear()
                     .Yoyo()
                     .LinkTo(*this)
                     .OnComplete([this] { EndAction(); });
  OnDoOutofAreaListener.Raise(playerPos);
}

}  // namespace game
