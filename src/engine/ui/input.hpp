#pragma once

#include <vector>

#include "engine/base/math.hpp"

namespace engine {

enum class TouchPhase { Began, Held, Ended, Cancelled };

/// A finger on the screen. The mouse with its left button down is one, and so is a held arrow key.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;

  bool IsDown() const { return phase == TouchPhase::Began || phase == TouchPhase::Held; }
};

/// The fingers of this frame, in screen space. Hosts report them through `InputFeed`.
class Input {
 public:
  /// Oldest first. A lifted finger stays listed for the frame in which it ends, which is never the
  /// frame in which it began.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  /// Where the oldest finger is, or where it was last.
  static Vec2 PointerPosition();

  /// While multi-touch is off, a finger that comes down beside another is ignored. On at first.
  static bool MultiTouch();
  static void SetMultiTouch(bool enabled);

  /// Takes in what the host has reported and sends the pointer events; only `RunFrame` calls it.
  static void BeginFrame();
};

}  // namespace engine
