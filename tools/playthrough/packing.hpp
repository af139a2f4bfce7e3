#pragma once

#include <functional>
#include <vector>

#include "core/game.hpp"
#include "core/util/array_2d.hpp"

namespace game {

class OreData;

struct Placement {
  const OreData* ore;
  /// Where the middle cell of the shape's square goes: for an even side, the one above and to the
  /// right of the middle.
  Cell middle;
  bool mirrored;
};

struct Packing {
  std::vector<Placement> placements;
  float worth = 0;
};

using OreWorth = std::function<float(const OreData&)>;

/// A good way, though not always the best, to lay ores from the bag on the open cells of a case.
/// Ores without worth are left out.
Packing Pack(const BoolGrid& openCells, const OreWorth& worthOf);

}  // namespace game
