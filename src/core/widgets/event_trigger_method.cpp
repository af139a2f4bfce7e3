/*
 * Subscribes callbacks to a node's pointer events; an action without parameters is wrapped in a
 * callback that drops the event, so both overloads take one path.
 */
#include "core/widgets/event_trigger_method.hpp"

#include "engine/ui/event_trigger.hpp"

namespace game {

void EventTriggerMethod::SetEvent(Node& targetOb, PointerEventKind triggerType, Callback callback) {
  EventTrigger::Of(targetOb).On(triggerType).Subscribe(std::move(callback));
}

void EventTriggerMethod::SetEvent(Node& targetOb, PointerEventKind triggerType, Action callback) {
  SetEvent(targetOb, triggerType,
           [callback = std::move(callback)](const PointerEvent&) { callback(); });
}

}  // namespace game
