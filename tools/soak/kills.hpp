#pragma once

#include <string>

namespace game {

struct KillTally {
  int kills = 0;
  /// The kills after which some classes were old and others new.
  int halfWay = 0;
};

/// Starts the real game on a late save, tells it to quit, and kills it at a random point of its
/// saving, so many times. Throws unless every class then loads, with no fallback, either as it was
/// or as an undisturbed quit leaves it.
KillTally KillWhileSaving(const std::string& program, int times);

}  // namespace game
