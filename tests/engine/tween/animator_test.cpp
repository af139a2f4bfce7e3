/*
 * Plays a small machine of two states: a trigger leads from "idle" to "swing", which turns a node,
 * fires timed events and returns to "idle". Frames last a sixtieth of a second, and the animator's
 * speed scales them.
 */
#include "engine/tween/animator/animator.hpp"

#include "engine/scene/scene.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

class AnimatorTest : public SceneTest {
 protected:
  AnimatorTest() {
    animator.AddState("idle").On("anim", "swing");
    animator.AddState("swing", 1)
        .Rotation(node, {{0, 0}, {0.5f, 40, Ease::Linear}, {1, 10}})
        .At(1, [this] { notes += 'b'; })
        .At(0.3f, [this] { notes += 'a'; })
        .Then("idle");
  }

  Node& node = Scene::Root().AddChild();
  Animator& animator = node.Add<Animator>();
  std::string notes;
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateAtTheAnimatorsSpeed) {
  animator.speed = 0.5f;
  animator.SetTrigger("anim");
  Frames(30);
  // 30 frames at half speed are 0.25 seconds, halfway to the key of 40.
  EXPECT_NEAR(node.Rotation(), 20, 0.01f);
  EXPECT_EQ(notes, "");

  // One frame now leaps past the end of the state. Both events still fire, in order, and the
  // rotation lands on the last key.
  animator.speed = 100;
  Frames(3);
  EXPECT_EQ(notes, "ab");
  EXPECT_EQ(node.Rotation(), 10);
  EXPECT_TRUE(animator.IsIn("idle"));
}

TEST_F(AnimatorTest, AnEventMayHideTheNodeAndShowingStartsOver) {
  animator.AddState("close", 0.1f).Loop().At(0.05f, [this] { node.SetActive(false); });
  animator.Play("close");
  // Only "idle" answers this trigger. Being in "idle" at the end shows that it was not kept until
  // the node was shown again.
  animator.SetTrigger("anim");
  Frames(10);
  ASSERT_FALSE(node.IsActive());
  node.SetActive(true);
  Frames(1);
  EXPECT_TRUE(animator.IsIn("idle"));
}

}  // namespace
}  // namespace engine
