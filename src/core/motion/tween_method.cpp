/*
 * Builds tweens for a scale pulse and for a timed slide along one axis.
 */
#include "core/motion/tween_method.hpp"

#include "core/util/direction.hpp"
#include "engine/time/clock.hpp"

namespace game {

Tween TweenMethod::DoBeat(NodeTarget tm, float maxScale, float time) {
  return ScaleTo(tm, maxScale, time / 2).Eased(Ease::OutQuad).Yoyo();
}

Tween TweenMethod::DoPlayerMove(Node& tm, Cell newPos, Direction dir, float timePerOne) {
  // Only the gap along `dir` counts: 3 cells at 0.2 seconds each take 0.6 seconds, at 5 cells a
  // second.
  const Vec2 gap = glm::abs(Vec2(newPos) - tm.WorldPosition());
  const float distance = DirectionExt::IsHorizontal(dir) ? gap.x : gap.y;
  const Vec2 velocity = DirectionExt::ToV2(dir) / timePerOne;
  return Sequence(tm).Wait(distance * timePerOne).OnUpdate([&tm, velocity] {
    tm.SetWorldPosition(tm.WorldPosition() + velocity * Clock::Delta());
  });
}

}  // namespace game
