#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"

namespace engine {
class Body;
class Line;
}  // namespace engine

namespace game {

/// The board's rope: tucked away on the surface, swinging freely in the ground. It starts tucked.
class pullRope : public Component {
 public:
  Ref<Line> lineRenderer;
  /// Children of this node, from the top to the end.
  std::vector<Ref<Node>> points;
  Ref<Body> endPointRb;
  /// Where the end is tucked away.
  Vec2 fixPos{};

  void FixRope();
  void FreeRope();
  /// Sets the free end swinging.
  void Tug();
  /// A force on the free end, for this frame.
  void Push(Vec2 force);

  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  MonoTween ropeTween_;
};

}  // namespace game
