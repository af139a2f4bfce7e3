#pragma once

#include <vector>

#include "engine/ui/pointer_event.hpp"

namespace engine {

class Node;

/// The ray cast and the routing that real fingers go through, for code that sends events itself.
class Pointer {
 public:
  /// The nodes of all graphics that catch pointers at a point of the screen, front to back.
  static std::vector<Node*> HitsAt(Vec2 position);
  /// The front-most of them, or null.
  static Node* HitAt(Vec2 position);

  /// The nearest node at or above `hit` that takes this kind of event. Null when there is none,
  /// when `hit` is null, and below a canvas group that is not interactable.
  static Node* HandlerOf(Node* hit, PointerEventKind kind);

  /// Hands the event to every live component of `target` that takes its kind; null is harmless.
  static void Send(Node* target, PointerEventKind kind, const PointerEvent& event);

  static void SendWheel(Vec2 position, Vec2 notches);
};

}  // namespace engine
