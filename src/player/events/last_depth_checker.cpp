/*
 * Reacts to the player's moves and to broken heal blocks near the deepest rows. OnFirstFrame
 * subscribes both handlers, and a move then goes to CheckRuin or CheckNormal by the active stage
 * mode. On normal ground the last row starts the sky fall, with the steps of the ending, of the
 * race result, or with none. In a ruin the row decides the music, the widgets and whether the
 * reward room is asked to play.
 */
#include "player/events/last_depth_checker.hpp"

#include "core/sound/bgm.hpp"
#include "ground/blocks/block_heal_block.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/events/ending/game_clear_window.hpp"
#include "player/events/fall/sky_fall_anim.hpp"
#include "player/events/repeat/reach_deep_timer.hpp"
#include "player/events/ruin/ruin_reward_room_anim.hpp"
#include "player/hud/depth/ground_depth_meter_ui.hpp"
#include "player/hud/ruin/ground_altar_ui.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kLastRow = -GROUNDHEIGHT;
constexpr int kGateRow = kLastRow + 1;
constexpr int kGateHalfWidth = 2;

bool InRuin() { return StageManager::ActiveStageMode() == StageMode::Ruin; }

template <class Window>
skyFallAnim::WhileFallMethod StepOf(Ref<Window> window, Routine (Window::*step)()) {
  return [window, step] { return window->StartRoutine(((*window).*step)()); };
}

void ShowRuinWidgets(bool shown) {
  groundDepthMeterUI::Entity().SetLookable(shown);
  groundAltarUI::Entity().SetLookable(shown);
}

}  // namespace

void LastDepthChecker::OnFirstFrame() {
  PlayerManager::Entity().AfterPlayerMoveListener.Subscribe(this,
                                                            &LastDepthChecker::AfterPlayerMoved);
  block_healBlock::OnGimlolDestroyHealblockListener.Subscribe(this,
                                                              &LastDepthChecker::CheckHealBlock);
}

void LastDepthChecker::AfterPlayerMoved(Cell cell) {
  InRuin() ? CheckRuin(cell) : CheckNormal(cell);
}

void LastDepthChecker::CheckHealBlock(Cell cell) {
  if (InRuin() || cell.y != kGateRow || std::abs(cell.x) > kGateHalfWidth) return;
  for (int x = -kGateHalfWidth; x <= kGateHalfWidth; ++x) {
    // The block at this x is the one whose breaking raised the event, so it is left out. Breaking
    // x = 1 clears -2, -1, 0 and 2.
    if (x == cell.x) continue;
    if (auto* block = GroundBlocks::BlockAt<block_healBlock>({x, kGateRow})) block->AutoDestoy();
  }
}

void LastDepthChecker::CheckNormal(Cell cell) {
  if (cell.y != kLastRow) return;
  SaveDataGeneral& save = *SaveManager::saveDataGeneral;
  // Arriving ends the race whichever branch follows, so the flag is read and cleared in one step.
  // The ending takes precedence over the race result.
  const bool wasRacing = std::exchange(save.showRepeatClearInfo, false);
  if (!save.alreadyShowEnding) {
    // Inside this class the plain name gameClearWindow finds the field, so the type needs its
    // namespace.
    skyFallAnim->PlayAnim(StepOf(gameClearWindow, &game::gameClearWindow::PlayAnim0),
                          StepOf(gameClearWindow, &game::gameClearWindow::PlayAnim1));
  } else if (wasRacing) {
    skyFallAnim->PlayAnim(StepOf(reachDeepTimer, &game::reachDeepTimer::TimeAnim0),
                          StepOf(reachDeepTimer, &game::reachDeepTimer::TimeAnim1));
  } else {
    skyFallAnim->PlayAnim(nullptr, nullptr);
  }
}

void LastDepthChecker::CheckRuin(Cell cell) {
  if (cell.y == 0) return ShowRuinWidgets(true);
  // Row -500, just above the room, passes this test on purpose: stepping back up to it restores
  // the ruin's music and widgets. Rows higher up have nothing to change.
  if (cell.y > rewardRoomTopYPos + 1) return;
  if (cell.y == rewardRoomTopYPos) ruinRewardRoomAnim->CheckPlayAnim();
  const bool inRoom = cell.y <= rewardRoomTopYPos;
  const AudioClip music = inRoom ? rewardRoomBGM : GroundInfoRuin::Entity().bgm;
  if (BGM::Entity().CurrentBGM() != music) BGM::Entity().ChangeBGM(music);
  ShowRuinWidgets(!inRoom);
}

}  // namespace game
