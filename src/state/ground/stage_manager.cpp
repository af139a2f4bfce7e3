/*
 * Turns the saved stage mode into the matching pair of save objects, so that callers need not know
 * which ground is current. The save objects must exist before a call, as their pointers are
 * followed untested.
 */
#include "state/ground/stage_manager.hpp"

#include "state/save/save_data_general.hpp"
#include "state/save/save_data_ground.hpp"
#include "state/save/save_manager.hpp"

namespace game {

StageMode& StageManager::AccessStageMode() { return SaveManager::saveDataGeneral->stageMode; }

StageMode StageManager::ActiveStageMode() { return AccessStageMode(); }

void StageManager::ChangeStageMode(StageMode stageMode) {
  // Stored before the event, so that listeners asking for the current ground already get the new
  // one.
  AccessStageMode() = stageMode;
  OnChangeStageModeListener.Raise();
}

SaveDataGroundBlockBase& StageManager::CurrentGroundBlockSaveData() {
  if (ActiveStageMode() == StageMode::Normal) return *SaveManager::saveDataGroundBlock;
  return *SaveManager::saveDataGroundBlockRuin;
}

SaveDataGroundOtherBase& StageManager::CurrentGroundOtherSaveData() {
  if (ActiveStageMode() == StageMode::Normal) return *SaveManager::saveDataGroundOther;
  return *SaveManager::saveDataGroundOtherRuin;
}

}  // namespace game
