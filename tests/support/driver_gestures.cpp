/*
 * Turns finger, wheel and key gestures into InputFeed events and steps the running scene so that
 * it reacts to them. Press looks up the point and keeps it in finger_, which MoveFinger updates
 * and which TapSecondFinger and Release reuse, so a Press has to come before them. The longer
 * gestures are built from these pieces. Gestures that cannot find what they need stop through Fail
 * with the caller's line.
 */
#include "engine/render/screen.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/input_feed.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "support/driver.hpp"

namespace engine {
namespace {

constexpr int kFinger = 0;
/// Long enough for a list to forget the finger's speed, or to finish a turn of the wheel.
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void Driver::Press(const Aim& aim) {
  finger_ = PointToPress(aim);
  InputFeed::FingerDown(kFinger, finger_);
  Step();
}

void Driver::MoveFinger(const Aim& to, float seconds) {
  // A plain point is taken as it is, even off screen. A node must be in view, and the finger goes
  // to the centre of its visible part.
  const auto* point = std::get_if<Vec2>(&to.what);
  if (!point && !Shown(to)) Fail(to.line, Find(to).Path() + " is not in view");
  const Vec2 start = finger_;
  const Vec2 end = point ? *point : VisibleRect(Find(to)).Centre();
  // At least one frame runs, so a time of 0 jumps to the end in a single move.
  const int frames = std::max(1, RoundToInt(seconds / host_.FrameSeconds()));
  for (int frame = 1; frame <= frames; ++frame) {
    // The last frame takes the end itself, so rounding in Lerp cannot leave the finger beside it.
    // With 4 frames the finger is at 25%, 50% and 75% of the way, then at the end.
    finger_ = frame == frames ? end : Lerp(start, end, static_cast<float>(frame) / frames);
    InputFeed::FingerMove(kFinger, finger_);
    Step();
  }
}

void Driver::TapSecondFinger() {
  InputFeed::SecondFingerTap(finger_);
  Step(2);
}

void Driver::Release() {
  InputFeed::FingerUp(kFinger, finger_);
  Step(2);
}

void Driver::Tap(const Aim& aim) {
  Press(aim);
  Release();
}

void Driver::TapLink(const Aim& label, std::string_view id) {
  PointToPress(label);
  const auto point = Find<Label>(label).LinkPosition(id);
  if (!point) Fail(label.line, fmt::format("{} has no link \"{}\"", Find(label).Path(), id));
  Tap(*point);
}

void Driver::Hold(const Aim& aim, float seconds) {
  Press(aim);
  Wait(seconds);
  Release();
}

void Driver::HoldUntil(const Aim& aim, const std::function<bool()>& condition, float limit) {
  Press(aim);
  WaitUntil(condition, limit, aim.line);
  Release();
}

void Driver::Drag(const Aim& from, const Aim& to, float seconds) {
  Press(from);
  MoveFinger(to, seconds);
  // The finger rests before it lifts, so that a dragged list is not thrown onwards by the speed of
  // the move.
  Wait(kSettleSeconds);
  Release();
}

void Driver::Slide(const Aim& slider, float value) {
  // The slider is found once and pressed as a node. PointOf is asked only after the press, and the
  // move to it takes one frame.
  const Slider& control = Find<Slider>(slider);
  Press(Aim(control, slider.line));
  MoveFinger(control.PointOf(value), 0);
  Release();
}

void Driver::ScrollTo(const Aim& aim) {
  const Node& node = Find(aim);
  const ScrollView* view = node.Parent()->GetAbove<ScrollView>();
  if (!view) Fail(aim.line, node.Path() + " is in no scroll view");

  const Vec2 over = PointToPress(Aim(*view->viewport, aim.line));
  // Distance from the viewport's centre to the node's, in the viewport's own units. Only the part
  // along the view's axis is kept: an offset of (40, -300) in a vertical view becomes (0, -300),
  // which is then divided by kWheelStep.
  const Vec2 away =
      view->viewport->ToLocal(node.WorldRect().Centre()) - view->viewport->LocalRect().Centre();
  const Vec2 notches = view->axis == Axis::Vertical ? Vec2(0, away.y) : Vec2(away.x, 0);
  InputFeed::Wheel(over, notches / ScrollView::kWheelStep);
  Wait(kSettleSeconds);
}

void Driver::PressKey(Key key) {
  InputFeed::KeyDown(key);
  Step();
}

void Driver::ReleaseKey(Key key) {
  InputFeed::KeyUp(key);
  Step(2);
}

void Driver::HoldKey(Key key, float seconds) {
  PressKey(key);
  if (seconds > 0) Wait(seconds);
  ReleaseKey(key);
}

void Driver::Type(const Aim& input, std::string text) {
  Tap(input);
  const TextInput* editing = TextInput::Editing();
  if (!editing) Fail(input.line, "The tap began no editing of a text");
  // One Backspace for each unit of the old text's size, counted before any of them is handled. The
  // deletions, the new text and Enter are all fed before the next Step, which comes inside
  // HoldKey.
  for (size_t i = editing->Text().size(); i > 0; --i) InputFeed::KeyDown(Key::Backspace);
  InputFeed::TypeText(std::move(text));
  HoldKey(Key::Enter);
}

}  // namespace engine
