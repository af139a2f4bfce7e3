/*
 * Forwards drags to the scroll view and raises an event after each.
 */
#include "core/widgets/my_scroll_rect.hpp"

namespace game {

void myScrollRect::StopScroll() {
  OnEndDrag({});
  // Stays off until the next drag begins.
  inertia = false;
}

void myScrollRect::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  StartScrollEvent.Raise();
  inertia = true;
}

void myScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  EndScrollEvent.Raise();
}

}  // namespace game
