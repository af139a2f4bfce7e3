#pragma once

#include "engine/base/math.hpp"

namespace engine {

/// Where the game's screen lies in a window: as wide as the window while that is tall enough, with
/// bars at the sides when it is not, and above and below when it is taller than any phone.
struct WindowFit {
  /// Sizes and places are in device pixels, from the top left.
  explicit WindowFit(Cell windowSize);

  /// From a place in the window, given as fractions of its size, to screen units.
  Vec2 ToScreen(Vec2 fraction) const;
  Vec2 ToFraction(Vec2 screenPoint) const;

  Cell window;
  Cell corner;
  Cell size;
  float screenHeight;
};

}  // namespace engine
