/*
 * Detects the player crossing the surface row and carries out everything a crossing changes:
 * camera, menu, widgets, music, haul and save. The order of these steps is relied on, as listeners
 * read the state that the earlier steps have set up.
 */
#include "player/crossing/player_ground_in_out_checker.hpp"

#include "core/sound/bgm.hpp"
#include "core/sound/sound_list.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "player/hud/result/player_get_dig_result.hpp"
#include "player/player_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {

using CamMode = playerCameras::CamMode;

void playerGroundInOutChecker::OnFirstFrame() {
  PlayerManager::Entity().BeforePlayerMoveListener.Subscribe(
      this, &playerGroundInOutChecker::OnPlayerMove);
}

void playerGroundInOutChecker::OnPlayerMove(Cell cell) {
  // Row 0 is the surface. Moves that stay on one side match neither test, so each crossing is
  // handled once.
  if (inGround && cell.y == 0) return OutGround();
  if (!inGround && cell.y != 0) InGround();
}

void playerGroundInOutChecker::InGround() {
  inGround = true;
  playerCameras::Entity().SetMode(CamMode::Ground);
  topMenu.CloseTopMenu();
  inGroundUis->OpenUis();
  BGM::Entity().ChangeBGM(CurrentGroundInfo().bgm);
  // Raised after OpenUis because listeners use the started widgets: playerCameras reads the
  // battery's energy here to size the view.
  OnPlayerInOutGroundListener.Raise(true);
  SaveManager::TryAutoSave();
}

void playerGroundInOutChecker::OutGround() {
  inGround = false;
  playerCameras::Entity().SetMode(CamMode::Field);
  topMenu.OpenTopMenu();
  inGroundUis->CloseUis();
  // The haul is banked before the event and the auto save, so both come after the items have been
  // handed over.
  playerGetDigResult->GetItemsWhenOut();
  BGM::Entity().ChangeBGM(SoundList::Entity().bgmFiled);
  OnPlayerInOutGroundListener.Raise(false);
  SaveManager::TryAutoSave();
}

// Leaves inGround alone and raises no event, so run logic such as the camera bonuses does not
// start.
void playerGroundInOutChecker::SwitchStats() {
  debugModeGround_ = !debugModeGround_;
  topMenu.DebugSetOpen(!debugModeGround_);
  inGroundUis->DebugSetOpen(debugModeGround_);
  playerCameras::Entity().SetMode(debugModeGround_ ? CamMode::Ground : CamMode::Field);
}

}  // namespace game
