#pragma once

#include "core/scene/stage_layers.hpp"

namespace game {

class groundZoomUI;
class InGroundUis;
class OpeningAnim;
class playerArrowInput;
class playerCameras;
class playerEquipInfo;
class playerEyes;
class playerGroundInOutChecker;
class PlayerManager;
class playerUIPos;
class uiSkeltonController;

/// The player and its controls, for the builders that add to them. The builder of the run's widgets
/// fills the handles to the battery, the bag and the displays that these components hold.
struct PlayerScene {
  /// Its node moves with the player and never turns: what follows the player goes under it.
  PlayerManager& player;
  playerEyes& eyes;
  playerEquipInfo& equip;
  playerCameras& cameras;
  playerGroundInOutChecker& crossing;
  playerArrowInput& arrows;
  /// Build a run's widgets under its `uis`, which fills the safe area.
  InGroundUis& inGroundUis;
  groundZoomUI& zoom;
  /// Add what sits beside the arrows to its targets, placed as for the default setting.
  playerUIPos& uiPos;
  uiSkeltonController& seeThrough;
  OpeningAnim& opening;
};

PlayerScene BuildPlayer(const StageLayers& layers);

}  // namespace game
