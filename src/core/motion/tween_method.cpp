#include "core/motion/tween_method.hpp"

namespace game {

Tween TweenMethod::DoBeat(NodeTarget tm, float maxScale, float time) {
  return ScaleTo(tm, maxScale, time / 2).Eased(Ease::OutQuad).Yoyo();
}

}  // namespace game
