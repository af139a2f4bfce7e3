#pragma once

#include <string>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/base/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/text/text_align.hpp"

namespace engine {

class Node;

/// A rectangle of the immediate-mode GUI, whose origin is the screen's upper left corner.
struct GuiRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

struct GuiStyle {
  float fontSize = 40;
  Color textColor = kWhite;
  Color background = kClear;
  TextAlign align = TextAlign::TopLeft;
  /// These three count in the vertical layout only. A side of 0 fits the screen or the text.
  float marginLeft = 0;
  float width = 0;
  float height = 0;
};

inline constexpr GuiStyle kGuiLabel;
inline constexpr GuiStyle kGuiButton{
    .background = Color::Hex(0x3a4250), .align = TextAlign::Center, .width = 400, .height = 100};
inline constexpr GuiStyle kGuiField{
    .textColor = kBlack, .background = kWhite, .align = TextAlign::Left};

/// Widgets that are described anew in every pass, for developer tools. Those without a rectangle
/// stack downwards. A button's node is named by its text. Get one from `GuiComponent`.
class Gui {
 public:
  /// True in the first pass after a click.
  bool Button(const std::string& text, const GuiStyle& style = kGuiButton);
  bool Button(GuiRect rect, const std::string& text, const GuiStyle& style = kGuiButton);
  void Text(const std::string& text, const GuiStyle& style = kGuiLabel);
  void Text(GuiRect rect, const std::string& text, const GuiStyle& style = kGuiLabel);
  void Space(float height) { cursor_ += height; }
  void Picture(GuiRect rect, const Sprite& sprite);
  /// A plain rectangle that keeps touches from what lies behind it.
  void Box(GuiRect rect, Color color);
  /// Shows `text`; when an edit has ended, stores what was typed there and returns true.
  bool Field(GuiRect rect, const std::string& name, std::string& text,
             const GuiStyle& style = kGuiField);

  void BeginPass(Node& canvas);
  void EndPass();

 private:
  enum class Kind { Button, Text, Picture, Box, Field };
  class Widget;

  Widget& Next(Kind kind, const std::string& name);
  Widget& Make(Kind kind, const std::string& name);
  GuiRect Stack(const GuiStyle& style, float naturalHeight);

  Ref<Node> canvas_;
  std::vector<Ref<Widget>> widgets_;
  size_t used_ = 0;
  float cursor_ = 0;
};

}  // namespace engine
