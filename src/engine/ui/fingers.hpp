#pragma once

#include <vector>

#include "engine/ui/input.hpp"
#include "engine/ui/press.hpp"

namespace engine {

/// The touch list with the press that each finger makes. Only `Input` uses it.
class Fingers {
 public:
  bool multiTouch = true;

  const std::vector<Touch>& Touches() const { return touches_; }
  Vec2 PointerPosition() const { return pointerPosition_; }

  bool IsDown(int finger) const;
  bool BeganThisFrame(int finger) const;
  bool AnyEndedThisFrame() const;

  /// Drops the fingers that ended in the last frame.
  void BeginFrame();

  /// A finger that does not `press` is listed, but sends no pointer events.
  void Down(int finger, Vec2 position, bool press = true);
  void Move(int finger, Vec2 position);
  /// `phase` is `Ended`, which may click, or `Cancelled`.
  void Lift(int finger, TouchPhase phase);
  void CancelAll();

 private:
  /// The place in both lists of a finger that is down, or -1.
  int IndexOf(int finger) const;

  std::vector<Touch> touches_;
  std::vector<Press> presses_;
  Vec2 pointerPosition_;
};

}  // namespace engine
