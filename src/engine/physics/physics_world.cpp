/*
 * Steps up to two Box2D worlds, one for canvases and one for the rest, each made when a body first
 * asks for it.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/b2_body.h>

#include "engine/base/run.hpp"
#include "engine/physics/body.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

constexpr float kLongestStep = 1.f / 55;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 4;

RunStatic<std::array<std::shared_ptr<PhysicsWorld>, 2>> worlds;

}  // namespace

std::shared_ptr<PhysicsWorld> PhysicsWorld::Current(bool onCanvas) {
  std::shared_ptr<PhysicsWorld>& world = (*worlds)[onCanvas];
  if (!world) {
    world = std::make_shared<PhysicsWorld>();
    // Forces must act through all the substeps of a frame, so Step clears them itself after the
    // last.
    world->box2d.SetAutoClearForces(false);
  }
  return world;
}

void PhysicsWorld::Step(float seconds) {
  // Comes before the sleep test, since reading a moved node can wake bodies.
  for (const Ref<Body>& body : std::exchange(movedBodies, {})) {
    if (body) body->ReadNode();
  }
  const auto awake = [](const Body* body) { return body->body_->IsAwake(); };
  if (std::ranges::none_of(dynamicBodies, awake)) return;

  // A frame of 1/30 s becomes two steps of 1/60 s; a delta of zero gives none.
  const int steps = CeilToInt(seconds / kLongestStep);
  for (int i = 0; i < steps; ++i) {
    box2d.Step(seconds / static_cast<float>(steps), kVelocityIterations, kPositionIterations);
  }
  box2d.ClearForces();
  for (Body* body : dynamicBodies) body->WriteNode();
}

void physics::Tick() {
  for (const auto& world : *worlds) {
    if (world) world->Step(Clock::Delta());
  }
}

}  // namespace engine
