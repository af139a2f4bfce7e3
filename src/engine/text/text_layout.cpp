/*
 * Measures the items of a text, cuts them into lines and places them in a box. Widths and lines
 * stay in full-size units throughout; a smaller scale is handled by widening the limit for
 * breaking and by multiplying when sizes are compared or items placed. `LayOutText` first searches
 * for the scale, then breaks the lines at it, and last sets the pens, which need both.
 */
#include "engine/text/text_layout.hpp"

#include <algorithm>

#include "engine/text/typeface.hpp"

namespace engine {
namespace {

using namespace line_metrics;

/// A box sized from a measured text must still hold it after rounding.
constexpr float kTolerance = 0.05f;
// Each step halves the interval: from a smallest scale of 0.5 the result is within 0.5 / 128,
// about 0.004, of the limit found.
constexpr int kFitSteps = 7;
/// A phrase moves whole to the next line if the line that it leaves is at least this full.
constexpr float kLeastFill = 0.6f;

bool IsSpace(const TextItem& item) { return item.code == ' ' || item.code == U'\u3000'; }
bool IsNewline(const TextItem& item) { return item.code == '\n'; }

float IconAdvance(const Sprite& icon) {
  const Vec2 size = icon.Size();
  return kIconHeight * size.x / size.y + 2 * kIconMargin;
}

struct LineEnd {
  size_t end = 0;
  bool splitsWord = false;
};

/// Where the line that starts at `begin` ends. It takes at least one item, if any is left.
LineEnd FindLineEnd(const ShapedText& shaped, size_t begin, float width) {
  const std::vector<TextItem>& items = shaped.text.items;
  size_t lastBreak = begin;
  bool lastBreakIsGood = false;
  float used = 0;
  for (size_t i = begin; i < items.size(); ++i) {
    if (IsNewline(items[i])) return {i + 1};
    used += shaped.advances[i];
    // Spaces may run past the edge without forcing a break. The test `i > begin` lets an item
    // wider than the box through, without which `BreakLines` would never advance.
    if (used > width + kTolerance && i > begin && !IsSpace(items[i])) {
      return lastBreak > begin ? LineEnd{lastBreak} : LineEnd{i, true};
    }
    const bool good = shaped.breakAfter[i] == LineBreak::Good;
    // With a width of 100, a good break at 70 is kept over an allowed one at 90. A good break at
    // 50 is under the least fill, so the allowed one at 90 replaces it.
    if (good || (shaped.breakAfter[i] == LineBreak::Allowed && !lastBreakIsGood)) {
      lastBreak = i + 1;
      lastBreakIsGood = good && used >= kLeastFill * width;
    }
  }
  return {items.size()};
}

TextLine MeasureLine(const ShapedText& shaped, size_t begin, size_t end) {
  const RichText& text = shaped.text;
  TextLine line{.begin = begin, .end = end};
  float used = 0;
  for (size_t i = begin; i < end; ++i) {
    // A newline counts only when it opens the line, so that a blank line gets its height from the
    // newline's style.
    if (IsNewline(text.items[i]) && i > begin) break;
    used += shaped.advances[i];
    if (!IsSpace(text.items[i])) line.width = used;
    line.fontSize = std::max(line.fontSize, text.StyleOf(i).size);
  }
  // Happens only for an empty text, whose single style has the label's font size.
  if (begin == end) line.fontSize = text.styles.back().size;
  return line;
}

/// A side of length 0 sets no limit.
Vec2 Room(const TextBox& box) {
  const Vec2 size = box.rect.Size();
  return {size.x > 0 ? size.x : kUnlimitedWidth, size.y > 0 ? size.y : kUnlimitedWidth};
}

TextLines BreakAtScale(const ShapedText& shaped, const TextBox& box, float scale) {
  // Widens the box instead of shrinking the items: 100 pixels at scale 0.5 break like 200 at full
  // size.
  const float width = box.wrap ? Room(box).x / scale : kUnlimitedWidth;
  return BreakLines(shaped, width, box.lineSpacing);
}

bool StaysInside(const TextLines& lines, const TextBox& box, float scale) {
  // One tolerance is what `FindLineEnd` lets a line run over; the second leaves a margin for
  // rounding.
  return (lines.size.x - 2 * kTolerance) * scale <= Room(box).x &&
         (lines.size.y - 2 * kTolerance) * scale <= Room(box).y;
}

bool FitsAtScale(const ShapedText& shaped, const TextBox& box, float scale) {
  const TextLines lines = BreakAtScale(shaped, box, scale);
  // A cut word counts as not fitting, so the text shrinks before any word is split.
  return !lines.splitsWord && StaysInside(lines, box, scale);
}

float FittingScale(const ShapedText& shaped, const TextBox& box) {
  if (box.minScale >= 1 || FitsAtScale(shaped, box, 1)) return 1;
  // The smallest scale is never tested, only assumed to fit. When nothing larger fits it is
  // returned anyway, and `LayOutText` then checks for overflow.
  float fits = box.minScale;
  float tooLarge = 1;
  for (int step = 0; step < kFitSteps; ++step) {
    const float middle = (fits + tooLarge) / 2;
    (FitsAtScale(shaped, box, middle) ? fits : tooLarge) = middle;
  }
  return fits;
}

/// The share of the spare room that lies left of the text and above it.
Vec2 SpareRoomBefore(TextAlign align) {
  // Relies on the order of `TextAlign`, three to a row: `Top` is 1 and gives {0.5, 0},
  // `BottomRight` is 8 and gives {1, 1}.
  const int column = static_cast<int>(align) % 3;
  const int row = static_cast<int>(align) / 3;
  return {0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row)};
}

void PlaceItems(const ShapedText& shaped, const TextBox& box, TextLayout& layout) {
  const Vec2 before = SpareRoomBefore(box.align);
  // Taken from the last line, not from `size.y`, which is 0 for an empty text that still needs a
  // place for its pen.
  const float height =
      (layout.lines.lines.back().baseline + kDescent * layout.lines.lines.back().fontSize) *
      layout.scale;
  // The box's y grows upwards while baselines are measured downwards. For text taller than the box
  // the spare room is negative, so centred text hangs out equally on both sides.
  const float top = box.rect.max.y - (box.rect.Size().y - height) * before.y;
  layout.pens.reserve(shaped.advances.size() + 1);
  Vec2 pen;
  for (const TextLine& line : layout.lines.lines) {
    pen.x = box.rect.min.x + (box.rect.Size().x - line.width * layout.scale) * before.x;
    pen.y = top - line.baseline * layout.scale;
    for (size_t i = line.begin; i < line.end; ++i) {
      // Newlines and trailing spaces get a pen too, which keeps `pens` indexed like the items.
      layout.pens.push_back(pen);
      pen.x += shaped.advances[i] * layout.scale;
    }
  }
  layout.pens.push_back(pen);
}

}  // namespace

// `breakAfter` reads the member `text`, not the moved-from `rich`, and so depends on `text` being
// declared first.
ShapedText::ShapedText(RichText rich) : text(std::move(rich)), breakAfter(FindLineBreaks(text)) {
  Typeface& typeface = Typeface::Get();
  advances.reserve(text.items.size());
  for (const TextItem& item : text.items) {
    const float advance =
        item.IsIcon() ? IconAdvance(text.icons[item.icon]) : typeface.Advance(item.code);
    advances.push_back(advance * text.styles[item.style].size);
  }
}

TextLines BreakLines(const ShapedText& shaped, float width, float lineSpacing) {
  const size_t count = shaped.text.items.size();
  TextLines result;
  float bottom = 0;
  size_t begin = 0;
  // Runs once even for an empty text, to give it its one line. A newline at the very end adds no
  // further line.
  do {
    const LineEnd found = FindLineEnd(shaped, begin, width);
    TextLine line = MeasureLine(shaped, begin, found.end);
    // At size 44 and spacing -15 this adds (0.25 - 0.15) * 44 = 4.4 pixels.
    if (begin > 0) bottom += (kGap + lineSpacing / 100) * line.fontSize;
    line.baseline = bottom + kAscent * line.fontSize;
    bottom = line.baseline + kDescent * line.fontSize;
    result.lines.push_back(line);
    result.size.x = std::max(result.size.x, line.width);
    result.splitsWord |= found.splitsWord;
    begin = found.end;
  } while (begin < count);
  if (count > 0) result.size.y = bottom;
  return result;
}

TextLayout LayOutText(const ShapedText& shaped, const TextBox& box) {
  TextLayout layout;
  layout.scale = FittingScale(shaped, box);
  layout.lines = BreakAtScale(shaped, box, layout.scale);
  // Only the size counts here; a word split at the smallest scale is no overflow.
  layout.overflows = !StaysInside(layout.lines, box, layout.scale);
  PlaceItems(shaped, box, layout);
  return layout;
}

}  // namespace engine
