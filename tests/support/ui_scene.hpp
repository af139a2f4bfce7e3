#pragma once

#include <string>
#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

/// The middle of a screen of the usual height.
inline constexpr Vec2 kMiddle{540, 960};

/// An overlay canvas under the root.
Node& AddTestCanvas(int sortingOrder = 0);

/// A transparent image that catches touches, placed from the middle of its parent.
Node& AddPad(Node& parent, std::string name, Vec2 size = {200, 200}, Vec2 position = {});

/// Writes down the presses of its node, as "down up click ".
class PressLog : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  /// What has happened since the last call.
  std::string Take() { return std::exchange(log_, {}); }

  void OnPointerDown(const PointerEvent&) override { log_ += "down "; }
  void OnPointerUp(const PointerEvent& event) override {
    log_ += event.dragging ? "taken " : "up ";
  }
  void OnPointerClick(const PointerEvent&) override { log_ += "click "; }

 private:
  std::string log_;
};

}  // namespace engine
