#pragma once

#include "core/game.hpp"
#include "engine/gui/gui_component.hpp"

namespace game {

class BuildingManager;
class buildingMenuGroundMakerBase;

/// Generates the current ground's save again and again; the ground on the screen stays as it is.
class stageCreateTest final : public GuiComponent {
 public:
  int count = 0;

 protected:
  void OnGui(Gui& gui) override;

 private:
  Routine Test();

  RoutineHandle cor_;
};

/// Rains curses on the player from child 0, which circles them.
class curseSpawnTest final : public Component {
 public:
  /// Seconds for one turn.
  float period = 1;

  /// Spins the circle out from the player.
  void Rot();

  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  Routine SpawnCurse();
  Routine Circle();
};

/// Enters the ruin maker and makes a new ruin, for ever. The player must stand in front of it.
class debugLoopTest final : public Component {
 public:
  Ref<BuildingManager> buildingManager;
  Ref<buildingMenuGroundMakerBase> menu;

  void OnFirstFrame() override { cor_ = StartRoutine(Test()); }
  void OnDisable() override;

 private:
  Routine Test();

  RoutineHandle cor_;
};

}  // namespace game
