#pragma once

#include <functional>
#include <span>

namespace engine {

class Batch;
class Node;
class Sprite;

/// What the game is about to show, put into the texture pages before the frame that first shows
/// it, so that frame has nothing to upload. A window paints ahead a little on each frame after its
/// first. The pages keep what was painted ahead until they fill up and start afresh.
class PaintAhead {
 public:
  /// The graphics at or below the node that show when it does, as they would be drawn where they
  /// stand, whether or not the node is hidden or out of view; with `hiddenToo`, also those that
  /// are hidden below it. The world's are painted as if in the middle of the view.
  static void Add(Node& root, bool hiddenToo = false);
  /// Sprites that the world will draw at `largest` times their size, and at every half of that
  /// down to `smallest`, as a particle that shrinks is.
  static void Add(std::span<const Sprite> sprites, float largest = 1, float smallest = 1);

  /// Calls `add` when its turn comes, which is after the first frame, to add what it finds then.
  static void Defer(std::function<void()> add);

  /// Paints the next of them into a batch that paints ahead. False when none is left.
  static bool PaintNext(Batch& batch);
  static bool IsDone();
};

}  // namespace engine
