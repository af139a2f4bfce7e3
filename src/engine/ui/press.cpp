/*
 * Settles at touch-down which nodes are to get the press, the click and the drag of one finger,
 * and sends them events as it moves and lifts. A drag that begins can take the finger away from
 * the other two. The targets are looked at again before use, since handlers may hide or destroy
 * nodes in between.
 */
#include "engine/ui/press.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/key_binding.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/text_input.hpp"

namespace engine {

using enum PointerEventKind;

void Press::Begin(Vec2 position) {
  begun_ = true;
  event_ = {.position = position, .delta = {}, .pressPosition = position};
  Node* hit = Pointer::HitAt(position);
  pressed_ = Pointer::HandlerOf(hit, Down);
  // A node that takes only pointer-ups is pressed too; Send then skips the Down for it.
  if (!pressed_) pressed_ = Pointer::HandlerOf(hit, Up);
  clickTarget_ = Pointer::HandlerOf(hit, Click);
  dragTarget_ = Pointer::HandlerOf(hit, Drag);

  TextInput* editing = TextInput::Editing();
  if (editing && clickTarget_ != &editing->GetNode()) editing->EndEditing();

  if (auto* dragger = dragTarget_ ? dragTarget_->Get<DragHandler>() : nullptr) {
    if (dragger->DragsAtOnce()) slack_ = 0;
    dragger->OnMayDrag();
  }
  Pointer::Send(pressed_.Get(), Down, event_);
}

void Press::Move(Vec2 position) {
  if (position == event_.position) return;
  event_.delta = position - event_.position;
  event_.position = position;
  if (!dragTarget_) return;
  // Measured from the press, so small moves add up: two of 10 the same way reach 20, past the
  // slack of 18, and the second begins the drag.
  if (!event_.dragging && glm::distance(position, event_.pressPosition) >= slack_) BeginDrag();
  if (event_.dragging) Pointer::Send(dragTarget_.Get(), Drag, event_);
}

void Press::TryReachArrow() {
  if (!begun_ || event_.dragging || (pressed_ && pressed_->IsShown() && !pressed_->IsDoomed()))
    return;
  Node* target = Pointer::HandlerOf(Pointer::HitAt(event_.position), Down);
  const auto* binding = target ? target->Get<KeyBinding>() : nullptr;
  if (binding && binding->Steers()) Begin(event_.position);
}

void Press::BeginDrag() {
  event_.dragging = true;
  Pointer::Send(dragTarget_.Get(), PointerEventKind::BeginDrag, event_);
  if (clickTarget_ != dragTarget_) clickTarget_ = nullptr;
  // Emptied before the event goes out, so that End sends no second Up.
  if (pressed_ != dragTarget_) Pointer::Send(std::exchange(pressed_, nullptr).Get(), Up, event_);
}

void Press::End(bool mayClick) {
  // Decided before the Up is sent, since its handler may hide or cover the node.
  const bool clicks = mayClick && clickTarget_ &&
                      clickTarget_ == Pointer::HandlerOf(Pointer::HitAt(event_.position), Click);
  event_.delta = {};
  Pointer::Send(pressed_.Get(), Up, event_);
  if (clicks) Pointer::Send(clickTarget_.Get(), Click, event_);
  if (event_.dragging) Pointer::Send(dragTarget_.Get(), EndDrag, event_);
}

}  // namespace engine
