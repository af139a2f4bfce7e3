/*
 * Switches the rope's end between a fixed point and free physics, and redraws the line through the
 * points after each frame's updates.
 */
#include "board/top/pull_rope.hpp"

#include "engine/physics/body.hpp"
#include "engine/render/line.hpp"

namespace game {
namespace {

constexpr float kReturnSpeed = 500;
constexpr Vec2 kTugImpulse{-30, 0};

}  // namespace

void pullRope::OnCreate() { endPointRb->SetStatic(true).GetNode().SetPosition(fixPos); }

void pullRope::OnLateUpdate() {
  std::vector<Vec2> positions;
  for (const auto& point : points) positions.push_back(point->Position());
  lineRenderer->SetPoints(std::move(positions));
}

void pullRope::FixRope() {
  // Made static first, so that physics doesn't fight the tween that pulls the end home.
  endPointRb->SetStatic(true);
  ropeTween_.SetTween(MoveTo(endPointRb, fixPos, kReturnSpeed).BySpeed());
}

void pullRope::FreeRope() {
  ropeTween_.EndTween();
  endPointRb->SetStatic(false);
}

void pullRope::Tug() { endPointRb->AddImpulse(kTugImpulse); }

void pullRope::Push(Vec2 force) { endPointRb->AddForce(force); }

}  // namespace game
