/*
 * Steps the scene's physics and checks where bodies come to rest, within tolerances that allow for
 * the simulation's small errors.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/rope.hpp"
#include "engine/render/canvas.hpp"
#include "engine/scene/scene.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

using BodyTest = SceneTest;

TEST_F(BodyTest, DebrisRestsOnABlockAndFallsWhenThatGoes) {
  Node& block = Scene::Root().AddChild();
  Body& collider = block.Add<Body>(BodySettings{.isStatic = true, .box = {1, 1}});
  block.SetPosition({5, -900});
  Node& piece = Scene::Root().AddChild().SetPosition({5, -898});
  piece.Add<Body>(BodySettings{.box = {0.4f, 0.2f}});
  Advance(4);
  // Half of each box's height above the block's centre: -900 + 0.5 + 0.1 = -899.4.
  EXPECT_NEAR(piece.Position().y, -899.4f, 0.03f);

  collider.SetEnabled(false);
  Advance(1);
  EXPECT_LT(piece.Position().y, -903);
}

TEST_F(BodyTest, ARopeLeansUnderAForceAndFollowsItsHeldEnd) {
  Node& hook = Canvas::Create(Scene::Root(), "canvas", CanvasMode::Overlay).AddChild();
  const Rope rope = HangRope(hook, {.length = 200});
  Node& end = rope.end->GetNode();
  for (int frame = 0; frame < 300; ++frame) {
    // Pushed anew before each frame, so that the rope settles at a lean instead of swinging back.
    rope.end->AddForce({80, 0});
    Frames(1);
  }
  EXPECT_NEAR(end.Position().x, 60, 20);
  EXPECT_NEAR(glm::length(end.Position()), 200, 8);

  rope.end->SetStatic(true);
  Advance(8);
  end.SetPosition({-150, 0});
  Advance(3);
  EXPECT_EQ(end.Position(), Vec2(-150, 0));
  // About halfway along the rope, so near half of the held end's -150.
  EXPECT_NEAR(rope.points[3]->Position().x, -75, 15);

  rope.end->SetStatic(false);
  Advance(8);
  // Let go, the end hangs its whole length of 200 below the hook again.
  EXPECT_NEAR(end.Position().y, -200, 8);
}

}  // namespace
}  // namespace engine
