#pragma once

#include <limits>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/text/line_breaks.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/text_align.hpp"

namespace engine {

/// The shape of a line, in fractions of the font size.
namespace line_metrics {
constexpr float kAscent = 0.98f;
constexpr float kDescent = 0.22f;
constexpr float kGap = 0.25f;
/// How far above the baseline the middle of a capital or a kanji lies.
constexpr float kMiddle = 0.38f;
constexpr float kIconHeight = 1.16f;
constexpr float kIconMargin = 0.05f;
}  // namespace line_metrics

constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

/// A text with the width of each item at its full size and the places where it may be wrapped.
struct ShapedText {
  ShapedText() = default;
  explicit ShapedText(RichText rich);

  RichText text;
  std::vector<float> advances;
  std::vector<LineBreak> breakAfter;
};

struct TextLine {
  /// The items from `begin` up to, not including, `end`.
  size_t begin = 0;
  size_t end = 0;
  /// Without the spaces at its end.
  float width = 0;
  float fontSize = 0;
  /// Measured down from the top of the text.
  float baseline = 0;
};

/// A text cut into lines, measured at its full size.
struct TextLines {
  /// Never empty: an empty text has one empty line and no size.
  std::vector<TextLine> lines;
  Vec2 size;
  /// A word was wider than a line and had to be cut.
  bool splitsWord = false;
};

TextLines BreakLines(const ShapedText& shaped, float width, float lineSpacing);

struct TextBox {
  Rect rect;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  float lineSpacing = 0;
  /// How far the text may shrink to fit; at 1 it keeps its size.
  float minScale = 1;
};

/// A text as it is drawn in its box.
struct TextLayout {
  float scale = 1;
  TextLines lines;
  /// The left end of each item on its baseline, and last the end of the text.
  std::vector<Vec2> pens;
  bool overflows = false;
};

TextLayout LayOutText(const ShapedText& shaped, const TextBox& box);

}  // namespace engine
