#pragma once

#include "core/game.hpp"
#include "support/driver.hpp"

namespace game {

/// The driver with the steps that only make sense in the whole game.
class GameDriver : public Driver {
 public:
  using Driver::Driver;

  /// Launches the game on whatever the data folder holds.
  void StartGame();
};

}  // namespace game
