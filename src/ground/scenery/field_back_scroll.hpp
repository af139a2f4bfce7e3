#pragma once

#include "core/game.hpp"

namespace game {

/// Makes a layer of the background seem far away by moving it along with the player.
class fieldBackScroll : public Component {
 public:
  /// At 1 the layer stands still on the screen; at 0 it stands still in the world.
  float followPower = 1;

  void OnLateUpdate() override;
};

}  // namespace game
