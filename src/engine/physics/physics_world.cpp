#include "engine/physics/physics_world.hpp"

#include "engine/base/run.hpp"
#include "engine/physics/body.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

constexpr float kLongestStep = 1.f / 55;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 4;

RunStatic<std::shared_ptr<PhysicsWorld>> current;

}  // namespace

std::shared_ptr<PhysicsWorld> PhysicsWorld::Current() {
  if (!*current) {
    *current = std::make_shared<PhysicsWorld>();
    (*current)->box2d.SetAutoClearForces(false);
  }
  return *current;
}

void PhysicsWorld::Step(float seconds) {
  for (const Ref<Body>& body : std::exchange(movedBodies, {})) {
    if (body) body->ReadNode();
  }
  if (dynamicBodies.empty()) return;

  const int steps = CeilToInt(seconds / kLongestStep);
  for (int i = 0; i < steps; ++i) {
    box2d.Step(seconds / static_cast<float>(steps), kVelocityIterations, kPositionIterations);
  }
  box2d.ClearForces();
  for (Body* body : dynamicBodies) body->WriteNode();
}

void physics::Tick() {
  if (*current) (*current)->Step(Clock::Delta());
}

}  // namespace engine
