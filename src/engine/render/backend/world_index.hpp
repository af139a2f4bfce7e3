#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

class Graphic;

/// Files the world's live graphics by row, so that a frame looks only at the rows in view. A
/// graphic that appears or moves waits on a shelf of its own until a frame is next drawn.
class WorldIndex {
 public:
  static void Refile(Graphic& graphic);
  static void Remove(Graphic& graphic);

  /// The graphics outside any canvas that may show within `view`, in no particular order.
  static std::vector<Graphic*> Query(Rect view);
  /// The same into `found`, which it empties first.
  static void Query(Rect view, std::vector<Graphic*>& found);

 private:
  static void Put(Graphic& graphic, int32_t shelf, Rect bounds);
  static void File(Graphic& graphic);
};

}  // namespace engine
