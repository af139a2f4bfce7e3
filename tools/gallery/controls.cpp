/*
 * Builds one page with a slider, a toggle, two text inputs and two scrolling lists, uses each of
 * them and takes a single picture of the result. The small helpers create nodes with an image, a
 * colour or a caption, and the Add functions put a control on a node and hand it the child nodes
 * that it drives. The names given here form the paths that the scenario uses to find the controls.
 */
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/input_feed.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/ui/toggle.hpp"
#include "gallery.hpp"

namespace game {
namespace {

constexpr Color kPaper = Color::Hex(0xfbf0d9);
constexpr Color kWood = Color::Hex(0x8a5a36);

// With no size given the node starts at zero, so callers that leave it out stretch the node with
// Fill.
Node& Picture(Node& parent, std::string name, std::string_view sprite, Vec2 size = {}) {
  return parent.AddChild(std::move(name)).SetSize(size).Add<Image>(Sprite::Load(sprite)).GetNode();
}

Node& Tile(Node& parent, std::string name, Vec2 size, Color color) {
  return parent.AddChild(std::move(name)).SetSize(size).Add<Image>().SetColor(color).GetNode();
}

Label& Caption(Node& parent, std::string text) {
  auto& label = parent.AddChild("text").Fill(20, 0, 20, 0).Add<Label>().SetText(std::move(text));
  label.SetColor(kWood);
  return label;
}

void AddSlider(Node& page) {
  Node& track = Picture(page, "slider", "ui/slider_track", {800, 36});
  auto& slider = track.Add<Slider>();
  slider.fill = Picture(track, "fill", "ui/slider_fill").Fill();
  slider.handle = Picture(track, "knob", "ui/slider_knob", {80, 80});
}

void AddToggle(Node& page) {
  Node& box = Picture(page, "toggle", "ui/check_box", {88, 88});
  box.Add<Toggle>().onMark = Picture(box, "tick", "ui/check_tick").Fill();
}

void AddInput(Node& page, std::string name, bool masked) {
  Node& field = Tile(page, std::move(name), {800, 100}, kPaper);
  auto& input = field.Add<TextInput>();
  input.label = Caption(field, "").SetAlign(TextAlign::Left);
  input.masked = masked;
}

void AddList(Node& page, std::string name, Axis axis, float height) {
  Node& list = Tile(page, std::move(name), {900, height}, kWood);
  auto& view = list.Add<ScrollView>();
  Node& content = view.MakeParts(axis);
  // The content grows along the scrolling axis with its slots, which is what gives the view
  // something to scroll.
  content.Add<SizeFitter>(axis);
  if (axis == Axis::Vertical) {
    // Four cells of 190, three gaps of 20 and padding on both sides take 860 of the 900 across,
    // which leaves 40 at the right for the thumb.
    content.Add<GridLayout>(4, Vec2(190), Vec2(20)).padding = Padding::All(20);
    view.thumb = Picture(list, "thumb", "ui/scroll_thumb", {20, 0}).SetAnchor({0.985f, 0});
  } else {
    content.Add<LinearLayout>(axis, 20).padding = Padding::All(20);
  }
  for (int i = 0; i < 30; ++i)
    Caption(Tile(content, "slot", {160, 160}, kPaper), std::to_string(i));
}

void BuildControls(Node& root) {
  Node& canvas = Canvas::Create(root, "canvas", CanvasMode::Overlay);
  Node& page = Tile(canvas, "page", {}, Color::Hex(0x4f3020)).Fill();
  page.Add<LinearLayout>(Axis::Vertical, 70);
  AddSlider(page);
  AddToggle(page);
  AddInput(page, "password", true);
  AddInput(page, "name", false);
  AddList(page, "strip", Axis::Horizontal, 200);
  AddList(page, "grid", Axis::Vertical, 800);
}

const GalleryScenario kControls("engine/controls", [](Gallery& gallery) {
  gallery.Start(BuildControls);
  gallery.Slide("slider", 0.7f);
  gallery.Tap("toggle");
  gallery.ScrollTo("strip/slot[9]");
  gallery.ScrollTo("grid/slot[17]");
  gallery.Type("password", "secret");
  gallery.Tap("name");
  // The angle brackets are there because labels use them for markup such as a sprite tag, while
  // typed text should show them as they are.
  InputFeed::TypeText(Locale::Selected() == Locale::Japanese() ? "ほりほり一号" : "Digger <no. 1>");
  // One more frame lets the field take up the typed text before the picture.
  gallery.Step();
  gallery.Shot("in-use");
});

}  // namespace
}  // namespace game
