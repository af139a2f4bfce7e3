#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/locale/loc_string.hpp"
#include "engine/render/graphic.hpp"
#include "engine/text/icon_sheet.hpp"
#include "engine/text/text_align.hpp"
#include "engine/text/text_material.hpp"

namespace engine {

/// Text in its node's rectangle, on a canvas or in the world. It is laid out only when it is next
/// drawn or measured, and it is never clipped: what does not fit shrinks or hangs out of the box.
/// A side of the box of length 0 sets no limit. Sizes are in pixels, 128 to a unit of the world.
///
/// Rich-text tags, each closed or left open: `<color=#RRGGBB>`, `<alpha=#66>`, `<size=45>` or
/// `<size=80%>`, `<u>` or `<u color=#RRGGBB>`, `<nobr>`, `<link="id">`, `<material=name>` (also
/// ended by `</font>`), and the icons `<sprite=0>` and `<sprite name=X>`. Any other prints as text.
///
/// A label is its own string binder: given a `LocString` it follows the language and the string's
/// variables until it is given plain text again.
class Label : public Graphic {
 public:
  static constexpr float kDefaultFontSize = 44;
  static constexpr float kDefaultLineSpacing = -15;

  Label();
  ~Label() override;

  Label& SetText(std::string text);
  Label& SetText(LocString source);

  /// The text with its tags, resolved when the label is bound.
  const std::string& Text() const;

  /// What a player reads: the text without its tags and icons.
  std::string PlainText() const;

  /// The bound string, empty when there is none. Changes made to it show by themselves.
  LocString& Source();

  /// Sets a variable of the bound string: `label.SetVariable("Count", 3)`.
  Label& SetVariable(std::string_view name, VariableValue value);

  /// A variable of the bound string; null when it has none of that name and kind.
  template <class T>
  std::shared_ptr<T> Variable(std::string_view name) const {
    return source_.Variable<T>(name);
  }

  /// Resolves the bound string again, as showing the label also does. Needed only after writing
  /// the fields of a variable of your own kind.
  void Refresh();

  /// The size of the letters, or their largest size when the label shrinks to fit.
  float FontSize() const { return fontSize_; }
  Label& SetFontSize(float size);

  /// Uses the largest size from `min` to `max` at which the text fits the box.
  Label& SetAutoSize(float min, float max);

  /// Centred by default.
  TextAlign Align() const { return align_; }
  Label& SetAlign(TextAlign align);

  /// Whether lines break at the box's width. Off by default; "\n" always breaks.
  Label& SetWrap(bool wrap);

  /// Room between lines in hundredths of the font size: 0 is airy, at -45 the lines nearly touch.
  Label& SetLineSpacing(float spacing);

  /// Off for text that a player wrote, so that tags print as they stand.
  Label& SetRichText(bool rich);

  /// The label's own icons. Without them `<sprite=N>` picks from the sheet named "default".
  Label& SetIcons(IconSheet icons);

  const TextMaterial& FontMaterial() const { return fontMaterial_; }
  Label& SetFontMaterial(const TextMaterial& material);
  Label& SetFontMaterial(std::string_view name);

  /// `width` is a fraction of the font size; 0 takes the outline away.
  Label& SetOutline(Color color, float width = 0.12f);

  /// The size that the text takes at `FontSize()` when no line is wrapped.
  Vec2 PreferredSize() const;

  /// The height that the text takes at `FontSize()` in a box `width` wide.
  float PreferredHeight(float width) const;

  /// The size of the letters and of the whole text as they are drawn in the present box.
  float FittedFontSize() const;
  Vec2 FittedSize() const;
  int LineCount() const;

  /// Whether the text hangs out of its box even at its smallest size.
  bool Overflows() const;

  /// The id of the link under a point of the screen. Pointers pass through a label unless its
  /// `raycastTarget` is set, so set that on one whose links can be tapped.
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;

  /// A point of the screen that lies on the link, when the text has it.
  std::optional<Vec2> LinkPosition(std::string_view id) const;

  /// Where a caret stands before the character `index` (counted in code points, tags left out):
  /// the middle of its line, in the label's own pixels.
  Vec2 CaretPosition(int index) const;

  /// Whether the fonts have a letter for the code point.
  static bool CanDraw(char32_t code);

  void Paint(Painter& painter) override;
  /// A text that counts shows other digits soon: each of them, however faint the label is now.
  void PaintAhead(Painter& painter) override;
  void OnEnable() override;

 private:
  struct Cache;

  Cache& Shaped() const;
  Cache& Fitted() const;
  /// The size of the text broken into lines no wider than `width`.
  Vec2 Measure(float width) const;
  Affine PixelsToScreen() const;

  LocString source_;
  float fontSize_ = kDefaultFontSize;
  std::optional<float> minFontSize_;
  float lineSpacing_ = kDefaultLineSpacing;
  TextAlign align_ = TextAlign::Center;
  bool wrap_ = false;
  bool rich_ = true;
  IconSheet icons_;
  TextMaterial fontMaterial_;
  std::unique_ptr<Cache> cache_;
};

}  // namespace engine
