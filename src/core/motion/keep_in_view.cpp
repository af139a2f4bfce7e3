#include "core/motion/keep_in_view.hpp"

#include "engine/render/camera.hpp"

namespace game {

void KeepInView::OnLateUpdate() {
  Node& node = GetNode();
  const Rect view = View::Bounds();
  // Measured again from where the slide put it, the node would come out a last bit off, and slide
  // back and forth by that bit each frame: a still screen would never rest.
  if (node.WorldRect() == slidTo_ && view == slidIn_) return;
  const float unitsPerLocal = glm::length(node.Parent()->WorldTransform().xAxis);
  if (unitsPerLocal <= 0) return;
  // Where the node would stand unshifted.
  Rect rect = node.WorldRect();
  rect.min.x -= shift_ * unitsPerLocal;
  rect.max.x -= shift_ * unitsPerLocal;
  float units = 0;
  if (rect.min.x < view.min.x + margin) {
    units = view.min.x + margin - rect.min.x;
  } else if (rect.max.x > view.max.x - margin) {
    units = view.max.x - margin - rect.max.x;
  }
  const float shift = units / unitsPerLocal;
  if (shift != shift_) {
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(shift - shift_, 0));
    shift_ = shift;
  }
  slidTo_ = node.WorldRect();
  slidIn_ = view;
}

}  // namespace game
