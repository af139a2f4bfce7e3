/*
 * Builds the interactive controls of the kit. A builder makes a node under `parent`, adds the
 * component that drives it, and then hands that component the pictures and labels it works on.
 * Toggles and sliders sit on an invisible image from TouchBox, with decorations that let touches
 * through, so a press anywhere on the place reaches the control. The component is returned so that
 * the caller can go on setting it up.
 */
#include "core/kit/controls.hpp"

#include <fmt/core.h>

#include "engine/ui/layout.hpp"

namespace game::kit {
namespace {

constexpr float kThumbWidth = 14;
constexpr float kKnobSize = 88;
constexpr float kTrackHeight = 36;

// The clear image draws nothing but keeps its raycast target, which is what makes the whole place
// pressable.
Node& TouchBox(Node& parent, std::string name, const Place& place) {
  return Box(parent, std::move(name), place).Add<Image>(Sprite(), kClear).GetNode();
}

Node& Track(Node& parent, float margin) {
  // The anchors span the parent's width at mid-height, so a margin of 44 gives offsets (44, -18)
  // and (-44, 18): a strip 36 high, 44 short at both ends.
  const Vec2 corner(margin, -kTrackHeight / 2);
  return Plate(parent, "track", {{0, 0.5f}, {1, 0.5f}, corner, -corner}, "ui/slider_track")
      .GetNode();
}

Node& Knob(Node& track, std::string name) {
  // Centres the knob on the track's left end: x runs from -44 to 44 around it.
  Node& handle = Box(track, std::move(name), Left(-kKnobSize / 2, 0, kKnobSize, kKnobSize));
  Panel(handle, "knob", Fill(), "ui/slider_knob");
  return handle;
}

}  // namespace

myScrollRect& Scroller(Node& parent, std::string name, const Place& place, Axis axis) {
  Node& node = Box(parent, std::move(name), place);
  auto& scroller = node.Add<myScrollRect>();
  scroller.MakeParts(axis);
  // The vertical rail is 14 wide on the right edge and stops 8 short of both ends; the horizontal
  // one lies likewise along the bottom.
  const Place rail = axis == Axis::Vertical ? Place{{1, 0}, {1, 1}, {-kThumbWidth, 8}, {0, -8}}
                                            : BottomBand(0, kThumbWidth, 8);
  scroller.thumb = Plate(Box(node, "rail", rail), "thumb", Fill(), "ui/scroll_thumb").GetNode();
  return scroller;
}

myScrollRect& ScrollColumn(Node& parent, std::string name, const Place& place, float gap) {
  myScrollRect& scroller = Scroller(parent, std::move(name), place);
  auto& column = scroller.content->Add<LinearLayout>(Axis::Vertical, gap);
  column.stretchAcross = true;
  // 20 units at the sides keep the children clear of the 14-wide thumb, and the same on both sides
  // keeps the column centred.
  column.SetPadding({kThumbWidth + 6, gap, kThumbWidth + 6, gap}).SetAlign({0.5f, 1});
  scroller.content->Add<SizeFitter>(Axis::Vertical);
  return scroller;
}

RadioButtonGroup& Tabs(Node& parent, std::string name, const Place& place,
                       const std::vector<Words>& captions) {
  Node& row = Box(parent, std::move(name), place);
  const int count = static_cast<int>(captions.size());
  for (int i = 0; i < count; ++i) {
    Node& tab = Panel(row, fmt::format("tab_{}", i), Column(i, count, 10), "ui/tab_off").GetNode();
    tab.Add<RadioButton>();
    Text(tab, "caption", Fill(16, 10, 16, 14), captions[i], kOutlined);
  }
  // With no captions the loop is skipped, so Column never divides by zero, and the group goes on
  // an empty row.
  return row.Add<RadioButtonGroup>();
}

Toggle& CheckBox(Node& parent, std::string name, const Place& place, Words words,
                 const TextStyle& style) {
  Node& node = TouchBox(parent, std::move(name), place);
  auto& toggle = node.Add<Toggle>();
  Image& box = Picture(node, "box", Left(0, 0, 88, 88), "ui/check_box");
  toggle.pressedGraphic = box;
  // The tick is a child of the box, so it follows the box. There is no offMark: the empty box
  // itself stands for off.
  toggle.onMark = Picture(box.GetNode(), "tick", Fill(), "ui/check_tick").GetNode();
  // 104 is the 88-wide box plus a gap of 16.
  Text(node, "caption", Fill(104, 0, 0, 0), std::move(words), style.Left());
  return toggle;
}

Toggle& Switch(Node& parent, std::string name, const Place& place, Words words,
               const TextStyle& style) {
  Node& node = TouchBox(parent, std::move(name), place);
  auto& toggle = node.Add<Toggle>();
  // Both pictures take the same rectangle, so changing from one to the other moves nothing. The
  // caption's right margin of 160 is their 144 plus a gap of 16.
  toggle.offMark = Picture(node, "off", Right(0, 0, 144, 80), "ui/switch_off").GetNode();
  toggle.onMark = Picture(node, "on", Right(0, 0, 144, 80), "ui/switch_on").GetNode();
  Text(node, "caption", Fill(0, 0, 160, 0), std::move(words), style.Left().Wrapped());
  return toggle;
}

Slider& ValueSlider(Node& parent, std::string name, const Place& place, float min, float max) {
  Node& node = TouchBox(parent, std::move(name), place);
  auto& slider = node.Add<Slider>();
  // Half a knob of margin keeps the knob within the node when it is centred on either end of the
  // track.
  Node& track = Track(node, kKnobSize / 2);
  slider.fill = Plate(track, "fill", Fill(), "ui/slider_fill").GetNode();
  slider.handle = Knob(track, "handle");
  // Knob returns a bare box; the image is on its child.
  slider.pressedGraphic = slider.handle->GetBelow<Image>();
  return slider.SetRange(min, max);
}

DoubleSlider& RangeSlider(Node& parent, std::string name, const Place& place, int min, int max) {
  Node& bar = TouchBox(parent, std::move(name), place);
  auto& slider = bar.Add<DoubleSlider>();
  slider.minValue = min;
  slider.maxValue = max;
  slider.values = {min, max};
  // Unlike in ValueSlider, the track has no margin and the knobs hang on the bar, so a knob at an
  // end sticks out by 44. Leave that much room beside the place.
  Track(bar, 0);
  slider.fillMask = Box(bar, "range");
  // A second track of the same shape, with the fill picture, lies inside the mask node exactly
  // over the first.
  Track(*slider.fillMask, 0).Require<Image>().SetSprite("ui/slider_fill");
  slider.handles = {Knob(bar, "lower"), Knob(bar, "upper")};
  return slider;
}

TextInput& TextField(Node& parent, std::string name, const Place& place, Words placeholder) {
  Node& node = Panel(parent, std::move(name), place, "ui/inset_paper").GetNode();
  auto& input = node.Add<TextInput>();
  // Shared by the placeholder and the typed text, so that both start at the same spot.
  const Place room = Fill(28, 8, 28, 8);
  const TextStyle style = kBody.Size(48).Left();
  input.placeholder =
      Text(node, "placeholder", room, std::move(placeholder), style.Tint(kWood.WithAlpha(0.7f)))
          .GetNode();
  input.label = Text(node, "text", room, {}, style);
  return input;
}

progressMeter& Segments(Node& parent, std::string name, const Place& place) {
  auto& meter = Box(parent, std::move(name), place).Add<progressMeter>();
  meter.emptyBar = Sprite::Load("icons/pip_empty");
  meter.fillBar = Sprite::Load("icons/pip_green");
  meter.plusBar = Sprite::Load("icons/pip_blue");
  meter.minusBar = Sprite::Load("icons/pip_red");
  // Captures nothing, so the meter can keep it after this function returns.
  meter.barTemplate = [](Node& row) -> Image& { return Plate(row, "segment", Fill(), {}); };
  return meter;
}

}  // namespace game::kit
