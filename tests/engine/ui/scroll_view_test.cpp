/*
 * Checks that a scroll view shares the finger with its slots, glides after a flick, springs back
 * past an end and obeys the wheel. AddList builds the view and steps once, so that the content has
 * its size before a test reads it. Twenty slots make 2000 units in a view of 600, which leaves
 * 1400 to scroll. A vertical list starts at normalized position 1 and a horizontal one at 0.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/time/clock.hpp"
#include "engine/ui/input_feed.hpp"
#include "engine/ui/layout.hpp"
#include "support/driver_test.hpp"

namespace engine {
namespace {

/// A view 600 long over twenty slots of 100.
class ScrollViewTest : public CanvasTest {
 protected:
  ScrollView& AddList(Axis axis) {
    auto& view = canvas->AddChild("list").SetSize({600, 600}).Add<ScrollView>();
    Node& content = view.MakeParts(axis);
    content.Add<LinearLayout>(axis);
    content.Add<SizeFitter>(axis);
    for (int i = 0; i < 20; ++i) AddPad(content, "slot", {100, 100}).Add<PressLog>();
    Step();
    return view;
  }
};

TEST_F(ScrollViewTest, ADragTakesTheFingerFromTheSlotButAWobbleDoesNot) {
  auto& view = AddList(Axis::Vertical);
  auto& slot = Find<PressLog>("slot[3]");
  const Vec2 start = slot.GetNode().WorldPosition();
  Drag(start, start + Vec2(5, 5));
  EXPECT_EQ(slot.Take(), "down up click ");

  Drag(start, start + Vec2(0, 300));
  Wait(1);
  EXPECT_EQ(slot.Take(), "down taken ");
  // About 20 of the 300 units go by before the view takes the finger from the slot, which leaves
  // 280 of scrolling.
  EXPECT_NEAR(view.content->AnchoredPosition().y, 280, 1);
}

TEST_F(ScrollViewTest, AFlickGlidesInRealTimeUntilItIsCaught) {
  auto& view = AddList(Axis::Vertical);
  // With game time stopped, the glide can only advance on real time.
  Clock::SetTimeScale(0);
  Press(kMiddle);
  MoveFinger(kMiddle + Vec2(0, 200), 0.1f);
  Release();
  const float released = view.NormalizedPosition();
  Wait(0.3f);
  // Pressing again stops the glide, and the position must hold while the finger stays down.
  Press(kMiddle);
  const float caught = view.NormalizedPosition();
  EXPECT_LT(caught, released - 0.1f);
  Wait(0.3f);
  EXPECT_EQ(view.NormalizedPosition(), caught);
}

TEST_F(ScrollViewTest, ItSpringsBackFromBeyondAnEndAndWhenTheListShrinks) {
  auto& view = AddList(Axis::Vertical);
  Press(kMiddle);
  MoveFinger(kMiddle - Vec2(0, 400));
  EXPECT_LT(view.content->AnchoredPosition().y, -50);
  Release();
  Wait(1);
  EXPECT_EQ(view.content->AnchoredPosition().y, 0);

  view.SetNormalizedPosition(0);
  EXPECT_EQ(view.content->AnchoredPosition().y, 1400);
  view.content->DestroyChildren();
  Wait(1);
  // With no content left to scroll, even NaN must leave the list at its start.
  view.SetNormalizedPosition(NAN);
  EXPECT_EQ(view.content->AnchoredPosition().y, 0);
  EXPECT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, TheOrdinaryWheelMovesAStripAndStopsAtItsEnds) {
  auto& view = AddList(Axis::Horizontal);
  EXPECT_EQ(view.NormalizedPosition(), 0);
  InputFeed::Wheel(kMiddle, {0, -100});
  Wait(1);
  EXPECT_EQ(view.content->AnchoredPosition().x, -1400);

  view.CentreOn(Find("slot[7]"));
  EXPECT_EQ(Find("slot[7]").WorldPosition(), kMiddle);
}

}  // namespace
}  // namespace engine
