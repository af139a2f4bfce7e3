/*
 * Checks the test driver itself: which presses it refuses, how it resolves a path to one node and
 * how it waits. Refusals surface as a DriverError, matched here by part of its message. PressLog
 * records the events that reach a pad, and Take hands them over and empties the log.
 */
#include "support/driver_test.hpp"

#include <gmock/gmock.h>

#include "engine/render/canvas.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
namespace {

using DriverChecks = CanvasTest;

auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<DriverError>(testing::HasSubstr(text));
}

TEST_F(DriverChecks, ItRefusesWhatAPlayerCouldNotPress) {
  Node& window = AddPad(*canvas, "window", {800, 800});
  Node& button = AddPad(window.AddChild("row"), "ok");
  const auto tap = [&] { Tap("window/ok"); };

  // The first two obstacles are undone before the next is added, so each message has a single
  // cause.
  button.SetAnchoredPosition({2000, 0});
  EXPECT_THAT(tap, FailsWith("off the screen"));
  button.SetAnchoredPosition({});
  window.Add<Canvas>().SetEnabled(false);
  EXPECT_THAT(tap, FailsWith("window has its canvas disabled"));
  window.Require<Canvas>().SetEnabled(true);
  AddPad(AddTestCanvas(5), "veil").Fill();
  EXPECT_THAT(tap, FailsWith("canvas/veil"));

  EXPECT_THAT([&] { Hidden("window/okay"); }, FailsWith("Nothing is at"));
  EXPECT_THAT([&] { WaitUntil([] { return false; }, 1); }, FailsWith("driver_test.cpp"));
}

TEST_F(DriverChecks, APathMeansTheOneNodeWithinReach) {
  auto& behind = AddPad(*canvas, "close").Add<PressLog>();
  auto& front = AddPad(*canvas, "close").Add<PressLog>();
  Node& caption = front.GetNode().AddChild("caption").Fill();
  caption.Add<Label>().SetText("<color=#ff0000>Close");
  // The pads overlap and the later one lies on top, so the path means that one. A press on its
  // caption bubbles up to it.
  Tap("close");
  Tap("caption");
  EXPECT_EQ(front.Take(), "down up click down up click ");
  EXPECT_EQ(Text("close[1]"), "Close");

  // Once they are apart both can be reached, and the bare name is ambiguous.
  behind.GetNode().SetAnchoredPosition({300, 0});
  EXPECT_THAT([&] { Tap("close"); }, FailsWith("could be"));
}

TEST_F(DriverChecks, TapWhenReadyWaitsForAWindowToSlideIn) {
  auto& button = AddPad(*canvas, "button", {100, 100}, {-3000, 0}).Add<PressLog>();
  // The button starts off the screen, where a plain Tap would be refused.
  const Tween slide = AnchoredMoveXTo(button, 0, 1).Linear();
  TapWhenReady("button");
  EXPECT_TRUE(slide.IsComplete());
  EXPECT_EQ(button.Take(), "down up click ");
}

}  // namespace
}  // namespace engine
