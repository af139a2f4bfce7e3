#pragma once

#include "core/game.hpp"

namespace game {

/// The light that the player carries.
class playerLightUp : public Component {
 public:
  /// From now on lights the cell of every move and warp.
  void InitSet();

  /// Lights around a cell with the radius of the current equipment.
  static void LightUp(Cell centerPos);
};

}  // namespace game
