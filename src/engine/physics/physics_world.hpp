#pragma once

#include <box2d/b2_world.h>

#include <memory>
#include <vector>

#include "engine/base/ref.hpp"

namespace engine {

class Body;

/// A Box2D world, kept alive by the bodies in it. Internal to the physics module.
class PhysicsWorld {
 public:
  /// The canvases have a world of their own. A step visits every body, static ones too, so what
  /// swings on the screen must not wake a world that holds thousands of blocks.
  static std::shared_ptr<PhysicsWorld> Current(bool onCanvas);

  void Step(float seconds);

  b2World box2d{{0, -9.81f}};
  std::vector<Body*> dynamicBodies;
  /// Those whose nodes have been moved by something else since the last step.
  std::vector<Ref<Body>> movedBodies;
};

}  // namespace engine
