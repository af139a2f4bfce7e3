/*
 * Turns the calls of an immediate-mode pass into scene nodes that are kept between passes. Each
 * call takes the next widget in order and reuses it while kind and name match. Clicks and ended
 * edits arrive through callbacks that set a flag on the widget, and the matching call of a later
 * pass reads and clears it. BeginPass must come before the first widget call, and EndPass drops
 * what the pass did not reach.
 */
#include "engine/gui/gui.hpp"

#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/creation.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_input.hpp"

namespace engine {
namespace {

constexpr float kGap = 8;
constexpr float kPadding = 12;
constexpr float kSmallestText = 18;
constexpr float kHalo = 0.1f;

// Without a set width, the left margin is kept free on both sides: a margin of 20 on a screen 1000
// wide leaves 960.
float StackedWidth(const GuiStyle& style) {
  return style.width > 0 ? style.width : Screen::Width() - 2 * style.marginLeft;
}

}  // namespace

/// The node that stands for one call of a pass, and is kept while the next pass repeats that call.
class Gui::Widget : public Component {
 public:
  Kind kind = Kind::Text;
  Ref<Image> image;
  Ref<Label> label;
  Ref<TextInput> input;
  bool fired = false;

  void Place(GuiRect rect) {
    // GuiRect counts y downwards from the top, while the anchored position counts upwards, so a y
    // of 30 becomes -30.
    GetNode().SetAnchoredPosition({rect.x, -rect.y}).SetExtraSize({rect.width, rect.height});
  }

  // Needs a label, which pictures and boxes do not have.
  void Dress(const GuiStyle& style) {
    label->SetAlign(style.align).SetColor(style.textColor);
    if (image) {
      image->SetColor(style.background);
      label->SetAutoSize(kSmallestText, style.fontSize);
    } else {
      // Black text must stay readable over whatever the game shows.
      label->SetFontSize(style.fontSize).SetOutline(kWhite, style.textColor == kBlack ? kHalo : 0);
    }
  }
};

void Gui::BeginPass(Node& canvas) {
  canvas_ = canvas;
  used_ = 0;
  cursor_ = 0;
}

// Next also calls this in the middle of a pass, so it must leave `used_` and the cursor as they
// are.
void Gui::EndPass() {
  for (size_t i = used_; i < widgets_.size(); ++i) {
    widgets_[i]->GetNode().SetActive(false).Destroy();
  }
  widgets_.resize(used_);
}

Gui::Widget& Gui::Next(Kind kind, const std::string& name) {
  if (used_ < widgets_.size()) {
    const Widget& kept = *widgets_[used_];
    // Matching goes by position alone. When A, B, C are kept and a pass asks for A, X, B, C, then
    // B and C are dropped at X and made anew, along with any click not yet read.
    if (kept.kind != kind || kept.GetNode().Name() != name) EndPass();
  }
  if (used_ == widgets_.size()) widgets_.emplace_back(Make(kind, name));
  return *widgets_[used_++];
}

Gui::Widget& Gui::Make(Kind kind, const std::string& name) {
  const Creation creation;
  Node& node = canvas_->AddChild(name).SetAnchor({0, 1}).SetPivot({0, 1});
  Widget& widget = node.Add<Widget>();
  widget.kind = kind;
  if (kind != Kind::Text) {
    widget.image = node.Add<Image>();
    widget.image->raycastTarget = kind != Kind::Picture;
  }
  if (kind == Kind::Picture || kind == Kind::Box) return widget;

  const float padding = kind == Kind::Text ? 0 : kPadding;
  widget.label = node.AddChild("words").Fill(padding, 0, padding, 0).Add<Label>();
  widget.label->SetRichText(false).SetWrap(kind == Kind::Text);
  if (kind == Kind::Button) {
    node.Add<engine::Button>().clicked.Subscribe(&widget, [&widget] { widget.fired = true; });
  } else if (kind == Kind::Field) {
    widget.input = node.Add<TextInput>();
    widget.input->label = widget.label;
    widget.input->editEnded.Subscribe(&widget,
                                      [&widget](const std::string&) { widget.fired = true; });
  }
  return widget;
}

// Advances the cursor by the height and a gap: a button of the default style at 0 is 100 high and
// puts the next widget at 108.
GuiRect Gui::Stack(const GuiStyle& style, float naturalHeight) {
  const GuiRect rect{style.marginLeft, cursor_, StackedWidth(style),
                     style.height > 0 ? style.height : naturalHeight};
  cursor_ += rect.height + kGap;
  return rect;
}

bool Gui::Button(const std::string& text, const GuiStyle& style) {
  return Button(Stack(style, style.fontSize + 2 * kPadding), text, style);
}

bool Gui::Button(GuiRect rect, const std::string& text, const GuiStyle& style) {
  Widget& widget = Next(Kind::Button, text);
  widget.Place(rect);
  widget.Dress(style);
  widget.label->SetText(text);
  // Clearing the flag as it is read reports a click in one pass only; several clicks between two
  // passes count as one.
  return std::exchange(widget.fired, false);
}

void Gui::Text(const std::string& text, const GuiStyle& style) {
  // The fixed name keeps the node when the words change, whereas a button with a new text becomes
  // a new widget.
  Widget& widget = Next(Kind::Text, "text");
  widget.Dress(style);
  // Measured after Dress has set the font size, and at the width that Stack will give. An empty
  // text still takes up the font size in height.
  const float height = widget.label->SetText(text).PreferredHeight(StackedWidth(style));
  widget.Place(Stack(style, std::max(height, style.fontSize)));
}

void Gui::Text(GuiRect rect, const std::string& text, const GuiStyle& style) {
  Widget& widget = Next(Kind::Text, "text");
  widget.Place(rect);
  widget.Dress(style);
  widget.label->SetText(text);
}

void Gui::Picture(GuiRect rect, const Sprite& sprite) {
  Widget& widget = Next(Kind::Picture, "picture");
  widget.Place(rect);
  widget.image->SetSprite(sprite);
}

void Gui::Box(GuiRect rect, Color color) {
  Widget& widget = Next(Kind::Box, "box");
  widget.Place(rect);
  widget.image->SetColor(color);
}

bool Gui::Field(GuiRect rect, const std::string& name, std::string& text, const GuiStyle& style) {
  Widget& widget = Next(Kind::Field, name);
  widget.Place(rect);
  widget.Dress(style);
  // Must come before the text is synchronised below, which would overwrite the typed words with
  // the caller's old ones.
  if (std::exchange(widget.fired, false)) {
    text = widget.input->Text();
    return true;
  }
  const bool editing = widget.input == TextInput::Editing();
  // Outside an edit the caller's text wins, so changes made elsewhere show up; during one, the
  // typed text is left alone.
  if (!editing && widget.input->Text() != text) widget.input->SetText(text);
  return false;
}

}  // namespace engine
