/*
 * Finds the nodes under a point and routes events to them. The search climbs from the front-most
 * node to the nearest one with a live component for that kind of event, and the event then goes to
 * the takers on that one node. The same test picks the node and its components, and delivery
 * relies on it having passed.
 */
#include "engine/ui/pointer.hpp"

#include "engine/base/log.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_walk.hpp"
#include "engine/render/graphic.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/event_trigger.hpp"

namespace engine {
namespace {

bool Takes(const Component& component, PointerEventKind kind) {
  if (!component.IsLive()) return false;
  if (const auto* trigger = dynamic_cast<const EventTrigger*>(&component)) {
    return trigger->Takes(kind);
  }
  switch (kind) {
    case PointerEventKind::Down:
      return dynamic_cast<const PointerDownHandler*>(&component);
    case PointerEventKind::Up:
      return dynamic_cast<const PointerUpHandler*>(&component);
    case PointerEventKind::Click:
      return dynamic_cast<const PointerClickHandler*>(&component);
    // The three drag kinds share one interface, so a node found for Drag can also be sent the
    // begin and the end.
    default:
      return dynamic_cast<const DragHandler*>(&component);
  }
}

void Deliver(Component& component, PointerEventKind kind, const PointerEvent& event) {
  if (auto* trigger = dynamic_cast<EventTrigger*>(&component)) {
    return trigger->On(kind).Raise(event);
  }
  switch (kind) {
    case PointerEventKind::Down:
      // A cast to a reference throws on a mismatch, so Takes must have accepted the component
      // first.
      return dynamic_cast<PointerDownHandler&>(component).OnPointerDown(event);
    case PointerEventKind::Up:
      return dynamic_cast<PointerUpHandler&>(component).OnPointerUp(event);
    case PointerEventKind::Click:
      return dynamic_cast<PointerClickHandler&>(component).OnPointerClick(event);
    case PointerEventKind::BeginDrag:
      return dynamic_cast<DragHandler&>(component).OnBeginDrag(event);
    case PointerEventKind::Drag:
      return dynamic_cast<DragHandler&>(component).OnDrag(event);
    case PointerEventKind::EndDrag:
      return dynamic_cast<DragHandler&>(component).OnEndDrag(event);
  }
}

bool IsInteractable(const Node* node) {
  for (; node; node = node->Parent()) {
    const auto* group = node->Get<CanvasGroup>();
    // One closed group anywhere above is enough; an open group nearer to the node does not lift
    // it.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace

std::vector<Node*> Pointer::HitsAt(Vec2 position) {
  std::vector<Node*> hits;
  for (const Graphic* graphic : GraphicsAt(position)) hits.push_back(&graphic->GetNode());
  return hits;
}

Node* Pointer::HitAt(Vec2 position) {
  const auto hits = HitsAt(position);
  return hits.empty() ? nullptr : hits.front();
}

Node* Pointer::HandlerOf(Node* hit, PointerEventKind kind) {
  for (Node* node = hit; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      // The search ends at the first taker even when a group blocks it, so a blocked button does
      // not pass its click on to a parent.
      if (Takes(*component, kind)) return IsInteractable(node) ? node : nullptr;
    }
  }
  return nullptr;
}

void Pointer::Send(Node* target, PointerEventKind kind, const PointerEvent& event) {
  if (!target) return;
  // Chosen first: a handler may hide the node or add components to it.
  std::vector<Ref<Component>> takers;
  for (const auto& component : target->Components()) {
    if (Takes(*component, kind)) takers.emplace_back(*component);
  }
  for (const auto& taker : takers) {
    // An earlier handler may have destroyed this component, hence the check of its Ref.
    if (taker) Guarded([&] { Deliver(*taker, kind, event); });
  }
}

void Pointer::SendWheel(Vec2 position, Vec2 notches) {
  for (Node* node = HitAt(position); node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* handler = dynamic_cast<WheelHandler*>(component.get());
      if (!handler || !component->IsLive()) continue;
      if (IsInteractable(node)) Guarded([&] { handler->OnWheel(notches); });
      // The nearest live handler uses up the wheel, blocked or not. Leaving here also avoids
      // walking on through a list that the handler may have changed.
      return;
    }
  }
}

}  // namespace engine
