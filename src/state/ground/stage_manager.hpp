#pragma once

#include <functional>

#include "engine/base/event.hpp"
#include "state/ground/ground_array.hpp"
#include "state/ground/stage_mode.hpp"

namespace game {

class SaveDataGroundBlockBase;
class SaveDataGroundOtherBase;

/// Knows which ground is current. The mode itself lives in the saved progress.
class StageManager {
 public:
  using StageMode = game::StageMode;
  using BlockInfoCreator = std::function<GroundArray<Cell>(StageMode ground)>;

  /// Raised by every ChangeStageMode, also when the mode stays the same.
  static inline StaticEvent<> OnChangeStageModeListener;
  /// Generates the cells of a new ground. The application connects the generators to it.
  static inline RunStatic<BlockInfoCreator> blockInfoCreator;

  static StageMode& AccessStageMode();
  static StageMode ActiveStageMode();
  /// Only stores the mode and tells the listeners; reloading the ground is their business.
  static void ChangeStageMode(StageMode stageMode);

  static SaveDataGroundBlockBase& CurrentGroundBlockSaveData();
  static SaveDataGroundOtherBase& CurrentGroundOtherSaveData();
};

}  // namespace game
