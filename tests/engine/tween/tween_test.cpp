/*
 * Covers tweens from single moves to sequences, with time driven by hand at 60 frames a second.
 * Most tests let callbacks append marks to one string, which records both that a callback ran and
 * in what order. The rest covers what ends a tween: completing, being killed, losing its target or
 * owner, or an exception in a callback. Handles can still be used after the tween has ended, but
 * then do nothing.
 */
#include "engine/tween/tween.hpp"

#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

constexpr float kNear = 1e-3f;

class TweenTest : public SceneTest {
 protected:
  float X() const { return node.Position().x; }
  Action Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  Node& node = Scene::Root().AddChild();
  std::string notes;
};

TEST_F(TweenTest, EasesPassThroughTheirKnownPoints) {
  // The Back eases leave the range from 0 to 1, by a tenth at these points. OutBounce is at the
  // bottom of its first rebound at 1.5 / 2.75 and touches 1 again at 2.5 / 2.75.
  const struct {
    Ease ease;
    float t;
    float value;
  } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
               {Ease::InBack, 0.42f, -0.1f},      {Ease::OutBack, 0.58f, 1.1f},
               {Ease::InOutBack, 0.24f, -0.1f},   {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
               {Ease::OutBounce, 2.5f / 2.75f, 1}};
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, kNear) << c.t;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndGoesOnWhileHidden) {
  const Tween tween = MoveXTo(node, 12, 1).Delayed(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
  node.SetActive(false);
  Frames(29);
  // Moved one frame before the delay ends, so the tween has to start from 8 and not from 0. Half a
  // second into it, the default ease has covered 0.75 of the 4 units, which gives 11.
  node.SetPosition({8, 0});
  Frames(31);
  EXPECT_NEAR(X(), 11, kNear);
  Frames(30);
  EXPECT_EQ(X(), 12);
  EXPECT_EQ(notes, "sc");
  EXPECT_FALSE(tween);
}

/// Shows a node late in its first frame, after the tweens have moved.
class LateShower : public Component {
 public:
  Node* target = nullptr;

 private:
  void OnLateUpdate() override {
    // The target is cleared before the node is shown, so it happens once.
    if (target) std::exchange(target, nullptr)->SetActive(true);
  }
};

TEST_F(TweenTest, AnEndlessLoopOnAHiddenNodeShowsWhereItHasGotToTheMomentItIsShown) {
  // Runs the same pulse and is never hidden, so it shows where the other should be.
  Node& twin = Scene::Root().AddChild();
  const auto pulse = [](Node& target) {
    return ScaleTo(target, 2, 0.3f).Yoyo(kForever).Eased(Ease::InOutQuad);
  };
  const Tween resting = pulse(node);
  pulse(twin);
  int loops = 0;
  MoveXTo(node, 5, 0.25f).Loops(kForever).OnLoop([&] { ++loops; });
  Frames(2);
  node.SetActive(false);
  Frames(48);
  // 50 frames are 0.83 seconds, or three whole loops of 0.25: callbacks keep coming while the node
  // is hidden.
  EXPECT_EQ(loops, 3);

  Scene::Root().AddChild().Add<LateShower>().target = &node;
  Frames(1);
  EXPECT_EQ(node.Scale(), twin.Scale());

  // Its handle catches it up too.
  node.SetActive(false);
  Frames(7);
  // Killing has to bring the hidden node up to date first. From then on its scale stands still
  // while the twin's goes on.
  resting.Kill();
  EXPECT_EQ(node.Scale(), twin.Scale());
  node.SetActive(true);
  Frames(1);
  EXPECT_NE(node.Scale(), twin.Scale());
}

TEST_F(TweenTest, AxesMoveIndependentlyAndOnlyUnscaledTweensRunWhilePaused) {
  node.SetPosition({1, 1});
  Clock::SetTimeScale(0);
  MoveXTo(node, 2, 0.5f).Relative().Unscaled();
  WorldMoveYTo(node, -3, 1).Relative();
  // Even a delay of 0 waits for the scaled clock to move.
  DelayedCall(0, Note('d'));
  Frames(30);
  EXPECT_EQ(node.Position(), Vec2(3, 1));
  EXPECT_EQ(notes, "");
  Clock::SetTimeScale(1);
  Frames(60);
  EXPECT_EQ(node.Position(), Vec2(3, -2));
  EXPECT_EQ(notes, "d");
}

TEST_F(TweenTest, SpeedSetsTheDurationAndNoDistanceStillCompletes) {
  // With BySpeed the 10 is units per second: a distance of 5 takes 30 frames. The scale is already
  // 1, so the second tween has nothing to cover, yet it updates once and completes.
  MoveTo(node, {3, 4}, 10).BySpeed().OnComplete(Note('a'));
  ScaleTo(node, 1, 10).BySpeed().OnUpdate(Note('u')).OnComplete(Note('b'));
  Frames(29);
  EXPECT_EQ(notes, "ub");
  Frames(1);
  EXPECT_EQ(notes, "uba");
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  const Tween killed = MoveXTo(node, 10, 1).Linear().OnComplete(Note('k'));
  // Three passes go out, back and out, so completing lands on 10, not on the start. The second
  // Complete finds it ended and does not call back again.
  const Tween completed = MoveYTo(node, 10, 1).Yoyo(3).OnComplete(Note('c'));
  const Tween endless = ScaleTo(node, 2, 0.2f).Yoyo(kForever);
  Frames(30);
  killed.Kill();
  killed.Complete();
  completed.Complete();
  completed.Complete();
  // An endless tween has no last pass to jump to; this ends it with the scale at 1.
  endless.Complete();
  Frames(5);
  EXPECT_NEAR(X(), 5, kNear);
  EXPECT_EQ(node.Position().y, 10);
  EXPECT_EQ(node.Scale(), Vec2(1));
  EXPECT_EQ(notes, "c");
  EXPECT_EQ(tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DiesWithItsTargetOrOwner) {
  const Ref<Node> doomed = Scene::Root().AddChild();
  ScaleTo(doomed, 2, 0.1f).OnComplete(Note('a'));
  DelayedCall(doomed, 0.1f, Note('b'));
  MoveXTo(node, 1, 0.1f).LinkTo(doomed).OnComplete(Note('c'));
  // Without an owner the sequence depends on the target of its step and dies with it. The next one
  // is owned by a living node, so it outlasts its lost step and reaches the call.
  Sequence().Append(MoveXTo(doomed, 1, 0.1f)).Call(Note('d'));
  Sequence(node).Append(MoveYTo(doomed, 1, 0.1f)).Call(Note('e'));
  doomed->Destroy();
  Frames(10);
  EXPECT_EQ(notes, "e");
  // A tween asked for on a destroyed node gives an empty handle, on which further settings may
  // still be chained.
  EXPECT_FALSE(ScaleTo(doomed, 2, 1).Yoyo());
}

TEST_F(TweenTest, RotatesByTheShortestWayOrThroughWholeTurns) {
  node.SetRotation(350);
  RotateTo(node, 10, 1).Linear();
  Frames(30);
  // 350 to 10 is 20 forwards, so halfway is a full turn. The remainder accepts 0 and 360 alike.
  EXPECT_NEAR(std::remainder(node.Rotation(), 360), 0, kNear);
  Frames(30);
  node.SetRotation(720);
  SpinTo(node, 720, 1).Linear();
  Frames(15);
  // The node's 720 counts as 0, and a quarter of two turns is 180.
  EXPECT_NEAR(node.Rotation(), 180, kNear);
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndShakesEndWhereTheyBegan) {
  MoveAlong(node, {{0, 0}, {3, 0}, {3, 1}}, 1).Linear();
  Frames(30);
  // The path is 4 long, so half the time is 2 along it; an equal time for each leg would give 3.
  EXPECT_NEAR(X(), 2, kNear);
  Frames(30);
  MoveAlong(node, {{4, 2}, {5, 1}}, 1, PathType::CatmullRom).Linear();
  Frames(30);
  // The curve from (3, 1) by way of (4, 2) to (5, 1) is symmetrical, so its middle is the middle
  // point.
  EXPECT_NEAR(glm::distance(node.Position(), Vec2(4, 2)), 0, kNear);
  Frames(30);

  Shake(node, 1, {2, 0});
  float widest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    widest = std::max(widest, std::abs(X() - 5));
  }
  EXPECT_GT(widest, 0.5f);
  EXPECT_LE(widest, 2);
  EXPECT_EQ(node.Position(), Vec2(5, 1));
}

TEST_F(TweenTest, CountsLargeNumbersExactly) {
  int count = 0;
  CountTo(node, 999'999'901, 999'999'999, 1, [&](int value) { count = value; }).Linear();
  Frames(30);
  // Near a billion a float can only step by 64, so the count has to be worked out with more
  // precision than that.
  EXPECT_EQ(count, 999'999'950);
}

TEST_F(TweenTest, JoinsBeginWithTheStepBeforeAndTheirDelaysAddUp) {
  // Lasts 0.1 seconds after its delay and notes its mark when it starts.
  const auto step = [&](char mark, float delay) {
    return DelayedCall(0.1f, nullptr).Delayed(delay).OnStart(Note(mark));
  };
  const Tween sequence = Sequence()
                             .Wait(1)
                             .Join(step('a', 0.2f))
                             .Join(step('b', 0.2f))
                             .Call(Note('c'))
                             .Join(step('d', 0));
  // "a" starts 0.2 after the wait begins, and "b" joins "a" and adds its own 0.2, which is frame
  // 24. "c" follows the wait at 1 second, and "d" joins it and lasts until 1.1.
  EXPECT_NEAR(sequence.Duration(), 1.1f, kNear);
  Frames(23);
  EXPECT_EQ(notes, "a");
  Frames(1);
  EXPECT_EQ(notes, "ab");
  Frames(36);
  EXPECT_EQ(notes, "abcd");
}

TEST_F(TweenTest, ALoopingSequenceRewindsBeforeItsLoopCallback) {
  std::vector<float> afterLoops;
  const Tween sequence = Sequence(node).Kept().Loops(kForever).PrependWait(0.5f);
  sequence.OnLoop([&] { afterLoops.push_back(X()); });
  sequence.Append(MoveXTo(node, 4, 0.5f)).Call(Note('m')).Append(MoveXTo(node, 8, 1).Linear());
  node.SetPosition({1, 0});
  // One pass is 0.5 + 0.5 + 1 seconds, or 120 frames. The other 90 end halfway through the last
  // move, at 6.
  Frames(120 + 90);
  // The node is back at its start of 1 when the callback looks, not at 8.
  EXPECT_EQ(afterLoops, std::vector<float>{1});
  EXPECT_NEAR(X(), 6, kNear);
  EXPECT_EQ(notes, "mm");

  sequence.Rewind();
  Frames(120);
  // Rewind also halts the sequence; it takes Restart to make it run again.
  EXPECT_EQ(X(), 1);
  sequence.Restart();
  Frames(60);
  EXPECT_EQ(notes, "mmm");
}

TEST_F(TweenTest, AnEmptyEndlessSequenceLoopsOnceAFrame) {
  // A pass takes no time, so without a limit of one per frame this would not return.
  Sequence().Loops(kForever).OnLoop(Note('l'));
  Frames(3);
  EXPECT_EQ(notes, "lll");
}

TEST_F(TweenTest, CallbacksMayKillCompleteOrThrow) {
  // The callbacks hold these handles by reference, so both have to live until the frames below
  // have run. Killing skips the remaining steps and OnComplete, completing runs them at once in
  // spite of the 9 seconds, and a throw is logged while the steps after it go on.
  Tween killing = Sequence();
  killing.Call([&] { killing.Kill(); }).Call(Note('x')).OnComplete(Note('x'));
  Tween completing = Sequence();
  completing.Call([&] { completing.Complete(); }).After(9, Note('a')).OnComplete(Note('b'));
  Sequence().Call([] { throw std::runtime_error("broken call"); }).Call(Note('c'));
  Frames(2);
  EXPECT_EQ(notes, "abc");
  ExpectLogged("broken call");
}

// Waiting ends when the tween is over, whether it completed or was killed.
Routine NoteAfter(Tween tween, Action note) {
  co_await tween;
  note();
}

TEST_F(TweenTest, RoutinesResumeOnTheFrameATweenEndsOrIsKilled) {
  const Tween endless = ScaleTo(node, 2, 1).Yoyo(kForever);
  StartDetached(NoteAfter(MoveXTo(node, 1, 0.1f), Note('a')));
  StartDetached(NoteAfter(endless, Note('b')));
  Frames(6);
  EXPECT_EQ(notes, "a");
  endless.Kill();
  Frames(1);
  EXPECT_EQ(notes, "ab");
}

}  // namespace
}  // namespace engine
