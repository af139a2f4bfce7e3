#pragma once

#include <functional>

#include "core/scene/scene_entity.hpp"
#include "core/util/direction.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class groundBagUI;
class groundBatteryUI;
class groundDepthMeterUI;
class playerArrowInput;
class playerLightUp;
class playerModel;

/// The player's figure on the grid. While a direction is held it acts on the neighbouring cell, one
/// action at a time: it bumps against the edge of the field, walks into an open cell, or digs.
class PlayerManager : public SceneEntity<PlayerManager> {
 public:
  Ref<game::playerArrowInput> playerArrowInput;
  Ref<game::playerModel> playerModel;
  Ref<game::playerLightUp> playerLightUp;
  Ref<game::groundBatteryUI> groundBatteryUI;
  Ref<game::groundBagUI> groundBagUI;
  Ref<game::groundDepthMeterUI> groundDepthMeterUI;
  /// Seconds for one step and for one dig at a speed of 100.
  float moveTime = 0.25f;
  float digTime = 0.4f;
  /// Sets up the ghosts that follow the player, once the equipment is known.
  Action playerFollowGhosts;
  /// Given a force on every frame of a sideways walk, to swing the rope of the top bar.
  std::function<void(Vec2 force)> pushTopMenuString;

  /// Changes at the start of a move. Row 0 is the surface.
  Cell playerPos{0, 0};
  /// The facing, and the direction of the running action.
  Direction actionDir = Direction::Left;

  /// With the new cell: before the walk begins and when it has ended. A warp raises both at once.
  Event<Cell> BeforePlayerMoveListener;
  Event<Cell> AfterPlayerMoveListener;
  Event<Direction> OnChangeActionDirListener;
  /// The player bumps against the edge of the field, from this cell.
  Event<Cell> OnDoOutofAreaListener;
  /// After a critical hit has been dealt and paid for.
  Event<> OnCriticalListener;

  void InitSet();
  /// Starts the next action if the player is idle and a direction is held.
  void CheckAction();
  void DoAction(Direction dir);
  void EndAction();
  /// Breaks off the running action and puts the player, and the view, on `cell` at once. It sets no
  /// depth record.
  void WarpPlayer(Cell cell);

  bool WhileAction() const { return whileAction_; }
  bool WhileDig() const { return whileDig_; }

  void OnUpdate() override { CheckAction(); }

 private:
  void DoMove();
  void EndMove();
  void UpdateDepthRecords();
  Routine MoveForceToString(Direction dir);
  void DoDig();
  void Hit();
  void EndDig();
  void DoOutOfArea();
  bool IsSlowedByBag() const;
  void AbortAction();

  bool whileAction_ = false;
  bool whileDig_ = false;
  Cell actionPos_{0, 0};
  /// The press of the arrows that made the last step.
  int movedInPress_ = 0;
  /// The walk, the bump, or the wait for the next half of the dig.
  Tween actionTween_;
  RoutineHandle moveForceStringCor_;
};

}  // namespace game
