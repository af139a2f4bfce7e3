#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/base/ref.hpp"

namespace engine {

class Body;
class Node;

struct RopeSettings {
  /// In the node's units.
  float length = 1;
  int links = 6;
  /// In kilograms. A steady sideways force of 4 N for each leans the rope by some 15 degrees.
  float endMass = 20;
  float gravityScale = 1;
  float damping = 1.2f;
};

/// A chain of bodies. It draws nothing: run a `Line` through its points.
struct Rope {
  /// From the fixed top to the end.
  std::vector<Ref<Node>> points;
  /// The last point's body, to be pushed, or made static and moved.
  Ref<Body> end;
};

/// Hangs a rope straight down from `parent`'s pivot, as children of it.
Rope HangRope(Node& parent, const RopeSettings& settings);

}  // namespace engine
