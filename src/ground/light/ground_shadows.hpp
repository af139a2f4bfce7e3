#pragma once

#include "core/scene/scene_entity.hpp"
#include "ground/grid/ground_manager.hpp"
#include "ground/light/shadow.hpp"
#include "state/ground/ground_array.hpp"

namespace game {

/// The darkness of the loaded rows, and the light that spreads through it.
class GroundShadows : public SceneEntity<GroundShadows> {
 public:
  /// Null for a cell that is not loaded or lies outside the field.
  shadow* ShadowAt(Cell pos);

  /// Lights the diamond of radius `range` and half lights the ring around it. Rows that are not
  /// loaded stay as they are.
  void LightUpCircleArea(Cell centerPos, int range, bool checkCollider);

  /// Loads the rows from `startYPos` down to `endYPos`.
  void CreateShadows(int startYPos, int endYPos);
  void DestroyAllShadows();

 private:
  template <class T>
  using Layers = GroundBands<T, GroundManager::LOADGROUND_THICKNESS>;

  Layers<shadow> shadows_;
  /// The largest radius already lit around each cell.
  Layers<int> lightUpMemory_;
};

}  // namespace game
