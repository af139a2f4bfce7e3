#pragma once

#include <utility>

namespace engine {

/// Whether the picture may have changed since it was last painted. Whatever changes what is drawn,
/// or draws something that changes by itself, asks for a redraw; the window host paints only the
/// frames that were asked for, so that a still screen costs next to nothing.
class Redraw {
 public:
  /// Paint the coming frame. A graphic whose looks run on time asks again each time it paints.
  static void Ask() { asked_ = true; }
  /// Whether a redraw was asked for since the last call.
  static bool Take() { return std::exchange(asked_, false); }

 private:
  static inline bool asked_ = true;
};

}  // namespace engine
