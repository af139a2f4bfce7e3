#pragma once

#include <algorithm>

// The ways in which a row picks its entry of a table. Rows are negative below the surface.

namespace game {

/// The normal stage is five grounds, each with its own blocks and ores.
inline constexpr int kGroundRows = 200;
inline constexpr int kGroundCount = 5;
/// A row of heal blocks seals each band of this many rows.
inline constexpr int kBandRows = 100;
inline constexpr int kRuinLayerCount = 5;

/// Rows -1 to -200 are ground 0.
constexpr int YPosToGroundNumber(int y) {
  return std::clamp((-y - 1) / kGroundRows, 0, kGroundCount - 1);
}
/// From 1 in a ground's top row to 200 in its last.
constexpr int YPosToInGroundIndex(int y) { return (-y - 1) % kGroundRows + 1; }
/// A seal row counts to the band above it.
constexpr int YPosToBand(int y, int bandCount) {
  return std::clamp((-y - 1) / kBandRows, 0, bandCount - 1);
}
/// A seal row counts to the layer below it.
constexpr int YPosToHundredLayer(int y) {
  return std::clamp(-y / kBandRows, 0, kRuinLayerCount - 1);
}

}  // namespace game
