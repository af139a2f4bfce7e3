#pragma once

#include <array>

#include "engine/base/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

/// Gives a node pointer listeners without a component class of its own. With a listener for down,
/// up or click it keeps the whole press from the nodes above; it takes drags only when it listens
/// to one of the drag events, so a list that holds it still scrolls.
class EventTrigger : public Component {
 public:
  /// The node's trigger, added if it has none.
  static EventTrigger& Of(Node& node);

  Event<const PointerEvent&>& On(PointerEventKind kind) {
    return events_[static_cast<size_t>(kind)];
  }

  bool Takes(PointerEventKind kind) const;

 private:
  std::array<Event<const PointerEvent&>, static_cast<size_t>(PointerEventKind::EndDrag) + 1>
      events_;
};

}  // namespace engine
