#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/scene/late_start_component.hpp"

namespace game {

class BuildingBase;

/// Both act on the player's cell.
class debugSpawnBomb final : public Component {
 public:
  void SpawnBomb();
  void SpawnTorch();
};

/// Writes a warp machine into the current ground's save; it shows when the ground is next loaded.
class createToWarpDebug final : public Component {
 public:
  Cell warpPos{0, -100};

  void SetWarp();
};

/// Shows buildings as built, for this launch only.
class debugUnlockFacility final : public LateStartComponent {
 public:
  std::vector<Ref<BuildingBase>> buildingBases;

 protected:
  void LateStart() override;
};

/// Turns a row of the saved ruin into heal blocks. It does nothing while the game is playing, which
/// would save its own ruin over it.
class debugSetStageID final : public Component {
 public:
  void ChangeID();
};

/// Reads the player's settings in a scene that has no game manager.
class debugSetSaveData final : public Component {
 public:
  void OnCreate() override;
};

}  // namespace game
