/*
 * Checks how raw fingers and keys become touches, and which node receives the resulting events.
 * InputFeed queues raw input, Step runs the frame that consumes it, and the driver's Tap, Press
 * and Drag wrap the two. A PressLog turns what a node receives into text such as "down up click ",
 * where a missing "click" marks a press that ended without counting. Since Take empties the log, a
 * later check sees only newer events.
 */
#include "engine/ui/input.hpp"

#include "engine/render/canvas.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/input_feed.hpp"
#include "engine/ui/key_binding.hpp"
#include "support/driver_test.hpp"

namespace engine {
namespace {

class InputTest : public CanvasTest {
 protected:
  PressLog& AddButton(std::string name, Vec2 position = {}) {
    return AddPad(*canvas, std::move(name), {200, 200}, position).Add<PressLog>();
  }
};

TEST_F(InputTest, ATapWithinOneFrameIsSplitOverTwo) {
  auto& button = AddButton("button");
  InputFeed::FingerDown(0, kMiddle);
  InputFeed::FingerUp(0, kMiddle);
  InputFeed::FingerDown(0, kMiddle);

  // All three inputs are queued before the first frame, yet each frame takes one, so no phase is
  // skipped. The last finger stays down and turns into Held.
  for (const auto& [phase, events] : {std::pair{TouchPhase::Began, "down "},
                                      {TouchPhase::Ended, "up click "},
                                      {TouchPhase::Began, "down "},
                                      {TouchPhase::Held, ""}}) {
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
    EXPECT_EQ(button.Take(), events);
  }
}

TEST_F(InputTest, EventsBubbleAndTheUpGoesToThePressedNode) {
  auto& button = AddButton("button");
  auto& other = AddButton("other", {300, 0});
  AddPad(button.GetNode(), "icon", {50, 50});
  Tap("icon");
  EXPECT_EQ(button.Take(), "down up click ");

  // The press began inside the button, so the button gets the up even though the finger lifts over
  // the other one. Leaving it costs the click.
  Drag("icon", "other");
  EXPECT_EQ(button.Take(), "down up ");
  EXPECT_EQ(other.Take(), "");
}

TEST_F(InputTest, ATriggerKeepsThePressFromTheButtonAboveButNotTheDrag) {
  auto& button = AddButton("button");
  Vec2 dragged;
  EventTrigger::Of(button.GetNode())
      .On(PointerEventKind::Drag)
      .Subscribe([&](const PointerEvent& event) { dragged += event.delta; });
  int presses = 0;
  EventTrigger::Of(AddPad(button.GetNode(), "lock"))
      .On(PointerEventKind::Down)
      .Subscribe([&](const PointerEvent&) { ++presses; });

  Tap("lock");
  // The lock listens for Down only. That is enough to keep the whole press from the button, while
  // the drag, which the lock does not handle, bubbles past it.
  Drag("lock", kMiddle + Vec2(80, 0), 0);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(button.Take(), "");
  EXPECT_EQ(dragged, Vec2(80, 0));
}

TEST_F(InputTest, APressSurvivesItsNodeAndAThrowingHandler) {
  Node& pad = AddPad(*canvas, "pad");
  EventTrigger::Of(pad).On(PointerEventKind::Down).Subscribe([&](const PointerEvent&) {
    // The node goes away in the middle of its own event and the handler then throws. The error
    // must end up in the log, and the finger must still be released.
    pad.Destroy();
    throw std::runtime_error("a fault");
  });
  Drag("pad", Vec2(10, 10));
  ExpectLogged("a fault");
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AGroupThatIsNotInteractableSwallowsNewPressesOnly) {
  auto& button = AddButton("button");
  Press("button");
  // A press already under way still gets its up, though no click. The later tap leaves no trace in
  // the log.
  canvas->Add<CanvasGroup>().interactable = false;
  Release();
  Tap("button");
  EXPECT_EQ(button.Take(), "down up ");
}

TEST_F(InputTest, OtherFingersCountOnlyWithMultiTouch) {
  auto& other = AddButton("other", {300, 0});
  Press(kMiddle);
  InputFeed::FingerDown(1, kMiddle + Vec2(300, 0));
  Step();
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::PointerPosition(), kMiddle);

  // Turning multi-touch off lifts the second finger without a click, and the finger added
  // afterwards is ignored.
  Input::SetMultiTouch(false);
  Step(2);
  EXPECT_EQ(other.Take(), "down up ");
  InputFeed::FingerDown(2, kMiddle + Vec2(300, 0));
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(other.Take(), "");
}

TEST_F(InputTest, ARightClickAndALostFocusClickNothing) {
  auto& button = AddButton("button");
  InputFeed::SecondFingerTap(kMiddle);
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);

  Press("button");
  TapSecondFinger();
  // Cancelling ends the held press with an up but no click.
  InputFeed::CancelAll();
  Step(2);
  EXPECT_EQ(button.Take(), "down up ");
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AKeyIsAFingerOnWhicheverOfItsButtonsCanBeReached) {
  auto& up = AddButton("up");
  auto& enter = AddButton("enter");
  up.GetNode().Add<KeyBinding>(Key::Up);
  enter.GetNode().SetActive(false).Add<KeyBinding>(Key::Up, Key::Enter);

  PressKey(Key::Up);
  EXPECT_EQ(Input::TouchCount(), 1);
  // The key stays bound to the button it first pressed. Swapping the buttons while it is held
  // gives the newly shown one nothing until the key is pressed afresh.
  up.GetNode().SetActive(false);
  enter.GetNode().SetActive(true);
  PressKey(Key::Up);
  ReleaseKey(Key::Up);
  EXPECT_EQ(up.Take(), "down ");
  EXPECT_EQ(enter.Take(), "");
  HoldKey(Key::Up);
  EXPECT_EQ(enter.Take(), "down up click ");

  // A key aims at its own button, so when that is covered the press does not fall on the cover
  // either.
  auto& cover = AddButton("cover");
  HoldKey(Key::Enter);
  EXPECT_EQ(enter.Take() + cover.Take(), "");
}

TEST_F(InputTest, AnArrowHeldWhileItsButtonIsCoveredPressesItOnceUncovered) {
  auto& up = AddButton("up");
  auto& enter = AddButton("enter", {300, 0});
  up.GetNode().Add<KeyBinding>(Key::Up);
  enter.GetNode().Add<KeyBinding>(Key::Enter);
  auto& cover = AddButton("cover");
  auto& enterCover = AddButton("enter_cover", {300, 0});

  PressKey(Key::Up);
  // The arrow stays held over several frames without pressing the cover, and takes effect once its
  // button is free.
  Step(3);
  EXPECT_EQ(up.Take() + cover.Take(), "");
  cover.GetNode().SetActive(false);
  Step(2);
  EXPECT_EQ(up.Take(), "down ");
  ReleaseKey(Key::Up);
  EXPECT_EQ(up.Take(), "up click ");

  // A tap of another key where it cannot be reached stays a tap on nothing.
  PressKey(Key::Enter);
  enterCover.GetNode().SetActive(false);
  Step(2);
  ReleaseKey(Key::Enter);
  EXPECT_EQ(enter.Take() + enterCover.Take(), "");
}

TEST_F(InputTest, AFingerHeldOnACoverThatGoesPressesAnArrowButNoOtherButton) {
  auto& down = AddButton("down");
  auto& enter = AddButton("enter", {300, 0});
  down.GetNode().Add<KeyBinding>(Key::Down);
  // This button also answers to Enter, so having an arrow among its keys is not enough for a held
  // finger to press it.
  enter.GetNode().Add<KeyBinding>(Key::Up, Key::Enter);
  for (const Vec2& at : {Vec2(0, 0), Vec2(300, 0)}) {
    auto& cover = AddButton("cover", at);
    Press("cover");
    Step(2);
    cover.GetNode().SetActive(false);
    Step(2);
    Release();
    EXPECT_EQ(cover.Take(), "down ");
    // The old cover is destroyed before the next round so that the path "cover" again means one
    // node.
    cover.GetNode().Destroy();
    Step();
  }
  EXPECT_EQ(down.Take(), "down up click ");
  EXPECT_EQ(enter.Take(), "");
}

TEST_F(InputTest, TheKeyPressedLastHasTheFinger) {
  Input::SetMultiTouch(false);
  auto& right = AddButton("right", {300, 0});
  auto& down = AddButton("down");
  right.GetNode().Add<KeyBinding>(Key::Right);
  down.GetNode().Add<KeyBinding>(Key::Down);

  PressKey(Key::Right);
  PressKey(Key::Down);
  Step();
  // With a single finger to share, the newer key takes it and the older press ends without a
  // click. Right is still held, so releasing Down presses it again.
  EXPECT_EQ(right.Take(), "down up ");
  EXPECT_EQ(down.Take(), "down ");
  ReleaseKey(Key::Down);
  EXPECT_EQ(right.Take(), "down ");
}

}  // namespace
}  // namespace engine
