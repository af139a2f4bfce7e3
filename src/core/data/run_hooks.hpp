#pragma once

#include <functional>

#include "core/game.hpp"
#include "engine/base/run.hpp"

namespace game {

class OreBlessData;

/// What blessings and totems need of the player, who connects these when the scene is made. Until
/// then they answer for a player with nothing equipped.
struct RunHooks {
  static RunHooks& Current() { return RunLocal<RunHooks>(); }

  /// The current equip set's luck, in percentage points.
  std::function<int()> plusPercentChance = [] { return 0; };
  /// Whether the blessing is set on the equipped ore tree case.
  std::function<bool(const OreBlessData*)> isBlessActive = [](const OreBlessData*) {
    return false;
  };
  std::function<void(const OreBlessData*)> playBlessParticle = [](const OreBlessData*) {};
};

}  // namespace game
