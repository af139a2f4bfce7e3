/*
 * Finds or adds a node's trigger, and decides which pointer events it claims.
 */
#include "engine/ui/event_trigger.hpp"

#include "engine/scene/node.hpp"

namespace engine {
namespace {

// Relies on the drag kinds standing last in the enum.
bool IsDrag(PointerEventKind kind) { return kind >= PointerEventKind::BeginDrag; }

}  // namespace

EventTrigger& EventTrigger::Of(Node& node) {
  auto* trigger = node.Get<EventTrigger>();
  return trigger ? *trigger : node.Add<EventTrigger>();
}

bool EventTrigger::Takes(PointerEventKind kind) const {
  // One listener claims its whole group: a click listener alone takes down and up, but no drags.
  for (size_t i = 0; i < events_.size(); ++i) {
    const bool related = IsDrag(static_cast<PointerEventKind>(i)) == IsDrag(kind);
    if (related && events_[i].HasListeners()) return true;
  }
  return false;
}

}  // namespace engine
