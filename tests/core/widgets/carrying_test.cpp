/*
 * Sends fingers through the input feed to a tap panel laid over a button, and to a scroll area.
 * Button events and the panel's callbacks go into one string, so its order shows which came first.
 * A drag carries, and a second finger turns.
 */
#include "core/widgets/multi_tap_panel.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/input_feed.hpp"
#include "support/driver_test.hpp"

namespace game {
namespace {

class CarryingTest : public CanvasTest {
 protected:
  CarryingTest() {
    Panel().SetMuititapMode(true);
    // Taking the button's log at the end of a carry places its events before "end" only if they
    // had already happened.
    Panel().SetFireMethod([this] { calls += button.Take() + "end "; }, [this] { calls += "turn "; },
                          [this](Vec2 position) { carried = position; });
  }

  static MultiTapPanel& Panel() { return MultiTapPanel::Entity(); }

  PressLog& button = AddPad(*canvas, "button").Add<PressLog>();
  Node& overlay = Instantiate(BuildMultiTapPanel, AddTestCanvas(5)).GetNode();
  std::string calls;
  Vec2 carried;
};

TEST_F(CarryingTest, AShortTapClicksOnceBeforeTheEndIsReported) {
  struct Case {
    float from;
    float to;
    const char* calls;
  };
  // A move of 49 still clicks and one of 50 does not. Distance is not the whole rule: going from
  // 90 to 110 is 20 units and gives no click either.
  for (const Case& c : {Case{0, 49, "down up click end "}, Case{0, 50, "down up end "},
                        Case{90, 110, "down up end "}}) {
    Drag(kMiddle + Vec2(c.from, 0), kMiddle + Vec2(c.to, 0));
    EXPECT_EQ(std::exchange(calls, {}), c.calls) << c.to;
    EXPECT_EQ(carried, kMiddle + Vec2(c.to, 0));
  }
}

TEST_F(CarryingTest, OtherFingersTurnAndPressNothing) {
  // This point lies off the button, so any button event in the log would come from the other
  // fingers.
  Press(Vec2(100, 100));
  TapSecondFinger();
  InputFeed::FingerDown(1, kMiddle);
  Step(5);
  InputFeed::FingerUp(1, kMiddle);
  Release();
  EXPECT_EQ(calls, "turn turn end ");
}

TEST_F(CarryingTest, ALostFingerEndsTheCarryButSwitchingOffDoesNot) {
  Press(Vec2(100, 100));
  InputFeed::CancelAll();
  Step(3);
  EXPECT_EQ(calls, "end ");

  Press(Vec2(100, 100));
  // The log keeps its single "end " from the lost finger: switching off drops the carry without a
  // report.
  Panel().SetMuititapMode(false);
  EXPECT_FALSE(Input::MultiTouch());
  Release();
  Panel().SetMuititapMode(true);
  Step();
  EXPECT_EQ(calls, "end ");
  EXPECT_TRUE(CanTap("button"));
}

TEST_F(CarryingTest, AStoppedScrollLetsGoOfTheFingerUntilTheNextDrag) {
  auto& bag = canvas->AddChild("bag").SetSize({800, 300}).Add<myScrollRect>();
  Node& content = bag.MakeParts(Axis::Horizontal).SetWidth(5000);
  int ends = 0;
  bag.EndScrollEvent.Subscribe([&] { ++ends; });

  Press(kMiddle);
  MoveFinger(kMiddle - Vec2(200, 0), 0.1f);
  bag.StopScroll();
  const Vec2 stopped = content.AnchoredPosition();
  EXPECT_LT(stopped.x, -100);
  // The finger is still down but the scroll has let go, so the content must stay where it stopped.
  // The end was raised by the stop, before the release.
  MoveFinger(kMiddle - Vec2(400, 0));
  EXPECT_EQ(ends, 1);
  Release();
  EXPECT_EQ(content.AnchoredPosition(), stopped);

  Drag(kMiddle, kMiddle - Vec2(200, 0));
  EXPECT_TRUE(bag.inertia);
}

}  // namespace
}  // namespace game
