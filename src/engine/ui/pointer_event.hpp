#pragma once

#include "engine/base/math.hpp"

namespace engine {

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

/// What a finger did, in screen space; `Screen::ToLocal` turns a position into a node's own.
struct PointerEvent {
  Vec2 position;
  /// The way travelled since the last event.
  Vec2 delta;
  Vec2 pressPosition;
  /// Whether the finger is dragging something: also true in the pointer-up that a drag brings on.
  bool dragging = false;
};

// A component takes pointer events by also deriving from these. An event goes to the nearest node,
// at or above the graphic that was hit, with a live component that takes its kind.

class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

/// Sent to the node that was pressed, wherever the finger is lifted, and as soon as another node
/// takes the finger for a drag.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

/// Sent after the pointer-up when the finger is lifted over the node on which it came down.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

class DragHandler {
 public:
  /// A finger came down that may go on to drag this node.
  virtual void OnMayDrag() {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// True to follow the finger from its first move, without the slack that keeps a tap a tap.
  virtual bool DragsAtOnce() const { return false; }

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  /// Up and right are positive.
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace engine
