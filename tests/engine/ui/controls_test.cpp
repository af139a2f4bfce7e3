/*
 * Drives buttons, toggles, sliders, text fields and layouts with simulated taps, drags and keys,
 * then checks what they report and where their nodes end up. Controls report through subscribed
 * lambdas that write to locals, so those results build up over the steps of a test. Layout sizes
 * and positions are read after a Step, because the layouts settle during the frame.
 */
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_feed.hpp"
#include "engine/ui/key_binding.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/ui/toggle.hpp"
#include "support/driver_test.hpp"

namespace engine {
namespace {

class ControlsTest : public CanvasTest {
 protected:
  // The label is a child that fills the field, so Text("input") reads what the field displays,
  // apart from the value that it holds.
  TextInput& AddInput() {
    Node& field = AddPad(*canvas, "input", {600, 100});
    auto& input = field.Add<TextInput>();
    input.label = field.AddChild("text").Fill().Add<Label>();
    return input;
  }
};

TEST_F(ControlsTest, ButtonsAndTogglesAnswerOnlyWhileInteractable) {
  auto& button = AddPad(*canvas, "button").Add<Button>();
  auto& toggle = AddPad(*canvas, "toggle", {200, 200}, {300, 0}).Add<Toggle>();
  toggle.onMark = toggle.GetNode().AddChild("tick");
  button.pressedGraphic = Find<Image>("button").SetColor(kWhite);
  int events = 0;
  button.clicked.Subscribe([&] { ++events; });
  toggle.changed.Subscribe([&](bool) { ++events; });

  // The count is not reset between passes: the first brings it to 2, and the second must add
  // nothing and leave the tick on.
  for (const bool interactable : {true, false}) {
    button.interactable = toggle.interactable = interactable;
    Tap("button");
    Tap("toggle");
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(Shown("tick"));
    EXPECT_EQ(button.pressedGraphic->GetColor(), kWhite);
  }
}

TEST_F(ControlsTest, AWholeNumberSliderReportsEachNewStepOnce) {
  auto& slider = AddPad(*canvas, "slider", {1000, 50}).Add<Slider>().SetRange(10, 20);
  slider.wholeNumbers = true;
  slider.handle = slider.GetNode().AddChild("knob");
  std::vector<float> values;
  slider.changed.Subscribe([&](float value) { values.push_back(value); });

  // Pressing at 17.2 reports the rounded 17. The drag ends beyond the right edge, where the value
  // stops at 20.
  Drag(slider.PointOf(17.2f), Vec2(1079, 0));
  EXPECT_EQ(values, (std::vector<float>{17, 18, 19, 20}));
  slider.SetValueSilently(-3);
  EXPECT_EQ(values.size(), 4u);
  // The value -3 is clamped to 10, the low end, so the knob sits half the slider's length left of
  // the middle: 540 - 500 = 40.
  EXPECT_EQ(slider.handle->WorldPosition(), Vec2(40, 960));
}

TEST_F(ControlsTest, TypingPassesTheFilterAndTheLimit) {
  struct Case {
    TextFilter filter;
    int limit;
    const char* typed;
    const char* kept;
  };
  auto& input = AddInput();
  // A limit of 0 means no limit, and other limits count characters, not bytes. Markup stays as
  // plain text, line breaks are dropped, and Integer takes a minus only in front.
  for (const Case& c : {Case{TextFilter::Any, 0, "<size=9>a\nb", "<size=9>ab"},
                        Case{TextFilter::Any, 3, "つるはし", "つるは"},
                        Case{TextFilter::Alphanumeric, 0, "a B-3あ", "aB3"},
                        Case{TextFilter::Integer, 0, "-1-2x", "-12"}}) {
    input.filter = c.filter;
    input.characterLimit = c.limit;
    Type("input", c.typed);
    EXPECT_EQ(input.Text(), c.kept);
    EXPECT_EQ(Text("input"), c.kept);
  }
  input.masked = true;
  Type("input", "123");
  EXPECT_EQ(Text("input"), "***");
}

TEST_F(ControlsTest, EditingHasTheKeysUntilAPressElsewhere) {
  auto& input = AddInput();
  auto& left = AddPad(*canvas, "left", {200, 200}, {0, 400}).Add<PressLog>();
  left.GetNode().Add<KeyBinding>(Key::Left);
  std::vector<std::string> ended;
  input.editEnded.Subscribe([&](const std::string& text) { ended.push_back(text); });
  input.SetText("鉄と石");

  Tap("input");
  // The caret starts at the end, so Left and Backspace remove the middle character. Composed text
  // shows at the caret, and Enter while composing does not end the edit.
  HoldKey(Key::Left);
  HoldKey(Key::Backspace);
  InputFeed::Compose("こう");
  HoldKey(Key::Enter);
  EXPECT_EQ(Text("input"), "鉄こう石");
  EXPECT_TRUE(InputFeed::TextEntryArea());
  EXPECT_EQ(left.Take(), "");

  InputFeed::TypeText("鉱");
  Tap("left");
  EXPECT_EQ(ended, std::vector<std::string>{"鉄鉱石"});
  EXPECT_FALSE(InputFeed::TextEntryArea());
}

TEST_F(ControlsTest, NestedLayoutsSettleInOneFrameAndLeaveAMovedChildAlone) {
  Node& column = canvas->AddChild("column");
  column.Add<LinearLayout>(Axis::Vertical, 10).padding = Padding::All(5);
  column.Add<SizeFitter>();
  Node& title = AddPad(column, "title", {100, 50});
  Node& grid = column.AddChild("grid");
  auto& cells = grid.Add<GridLayout>(2, Vec2(100), Vec2(20));
  grid.Add<SizeFitter>();
  for (int i = 0; i < 3; ++i) grid.AddChild("cell");
  Step();
  // The width is two cells of 100, a gap of 20 and padding of 5 on both sides. The height is 50 +
  // 10 + 220 + 10 = 290, which puts the title's centre at 145 - 5 - 25 = 115.
  EXPECT_EQ(column.Size(), Vec2(230, 290));
  EXPECT_EQ(title.Position(), Vec2(0, 115));
  EXPECT_EQ(grid.Child(2).Position(), Vec2(-60, -60));

  title.SetPosition({7, 7});
  Step();
  EXPECT_EQ(title.Position(), Vec2(7, 7));
  grid.Child(0).SetActive(false);
  Step();
  EXPECT_EQ(column.Size(), Vec2(230, 170));
  // The hidden cell gives up its slot, so the third cell becomes the second of a single row.
  EXPECT_EQ(grid.Child(2).Position(), Vec2(60, 0));

  cells.SetEnabled(false);
  grid.Child(1).SetActive(false);
  Step();
  EXPECT_EQ(grid.Child(2).Position(), Vec2(60, 0));
}

}  // namespace
}  // namespace engine
