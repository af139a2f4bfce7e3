#pragma once

#include "engine/base/ref.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

class Node;

/// Turns the way of one finger, from down to up, into pointer events. Only `Input` uses it.
class Press {
 public:
  /// How far a finger may stray before it drags.
  static constexpr float kDragSlack = 18;

  void Begin(Vec2 position);
  void Move(Vec2 position);
  void End(bool mayClick);
  /// A finger held where it pressed nothing, or what it pressed has gone since (a card that was on
  /// its way out, say), presses an arrow that it reaches now, as if it had just come down there:
  /// an arrow steers for as long as it is held.
  void TryReachArrow();

 private:
  void BeginDrag();

  PointerEvent event_;
  Ref<Node> pressed_;
  Ref<Node> clickTarget_;
  Ref<Node> dragTarget_;
  float slack_ = kDragSlack;
  bool begun_ = false;
};

}  // namespace engine
