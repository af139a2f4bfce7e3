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
  /// The arrow pad is 620 wide and 470 high, in the middle, from the height setting upwards.
  playerArrowInput& arrows;
  /// Build a run's widgets under its `uis`, which fills the safe area.
  InGroundUis& inGroundUis;
  /// The zoom button takes the bottom left corner, level with the Down arrow.
  groundZoomUI& zoom;
  /// Add what sits beside the arrows to its targets; it is built for a setting of 90.
  playerUIPos& uiPos;
  uiSkeltonController& seeThrough;
  OpeningAnim& opening;
};

PlayerScene BuildPlayer(const StageLayers& layers);

}  // namespace game
