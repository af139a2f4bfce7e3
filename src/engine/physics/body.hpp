#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

struct BodySettings {
  /// A static body is an obstacle or an anchor: only moving its node moves it.
  bool isStatic = false;
  /// A box or a circle around the node, in its units at scale 1. With neither it touches nothing.
  Vec2 box{};
  float radius = 0;
  /// In kilograms. A cell of the world, or 128 units of a canvas, is a metre.
  float mass = 1;
  float gravityScale = 1;
  float damping = 0.05f;
  float friction = 0.6f;
  float bounce = 0.25f;
};

/// Makes its node fall, collide and swing, on scaled time, for looks only: no rule of the game may
/// depend on where a body ends up. It takes part while it is enabled and shown, and comes back at
/// rest. Moving the node, or one above it, moves the body.
///
///     block.Add<Body>(BodySettings{.isStatic = true, .box = {1, 1}});
///     piece.Add<Body>(BodySettings{.radius = 0.1f, .mass = 0.3f}).AddImpulse({1, 1});
class Body : public Component {
 public:
  explicit Body(BodySettings settings = {}) : settings_(settings) {}
  ~Body() override;

  bool IsStatic() const { return settings_.isStatic; }
  /// Either way it starts from rest.
  Body& SetStatic(bool isStatic);
  Body& SetBox(Vec2 size);
  /// Keeps it within `length` (in the node's units) of `other`, as a string would.
  Body& TieTo(Body& other, float length);

  // These do nothing to a body that is static or takes no part.

  /// In newton seconds.
  void AddImpulse(Vec2 impulse);
  /// In newtons and newton metres, for this frame.
  void AddForce(Vec2 force);
  void AddTorque(float torque);

  void OnEnable() override;
  void OnDisable() override;
  void OnPlacementChanged() override;

 private:
  friend class PhysicsWorld;

  struct Tie {
    Ref<Body> other;
    float length;
  };

  void Join();
  void Leave();
  void Rejoin();
  void AddShape();
  void AddJoint(const Tie& tie);
  void ReadNode();
  void WriteNode();

  BodySettings settings_;
  std::vector<Tie> ties_;
  std::shared_ptr<PhysicsWorld> world_;
  b2Body* body_ = nullptr;
  float unitsPerMetre_ = 1;
  bool nodeMoved_ = false;
};

namespace physics {

/// Moves the bodies; the frame loop calls it. It costs nothing while all of them are static.
void Tick();

}  // namespace physics
}  // namespace engine
