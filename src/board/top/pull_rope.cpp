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
  lineRenderer->points.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) lineRenderer->points[i] = points[i]->Position();
}

void pullRope::FixRope() {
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
