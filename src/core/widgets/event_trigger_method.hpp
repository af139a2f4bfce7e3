#pragma once

#include <functional>

#include "core/game.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class EventTriggerMethod {
 public:
  using Callback = std::function<void(const PointerEvent&)>;

  /// Adds one more listener for a pointer event of the node. It lives as long as the node does.
  static void SetEvent(Node& targetOb, PointerEventKind triggerType, Callback callback);
  static void SetEvent(Node& targetOb, PointerEventKind triggerType, Action callback);
};

}  // namespace game
