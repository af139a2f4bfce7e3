#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/icon_sheet.hpp"
#include "engine/text/text_material.hpp"

namespace engine {

/// What the open tags say about a run of text. Whatever is unset comes from the label.
struct SpanStyle {
  float size = 0;
  float alpha = 1;
  std::optional<Color> color;
  const TextMaterial* material = nullptr;
  bool underline = false;
  std::optional<Color> underlineColor;
  /// An index into `RichText::links`, or -1.
  int link = -1;
  /// Neighbours that share a number above 0 stay on one line.
  int noBreakSpan = 0;
};

/// One character or one icon.
struct TextItem {
  char32_t code = 0;
  /// Indexes into `RichText::icons` (-1 for a character) and `RichText::styles`.
  int icon = -1;
  int style = 0;

  bool IsIcon() const { return icon >= 0; }
};

/// A text with its tags taken out and turned into styles.
struct RichText {
  std::vector<TextItem> items;
  /// Never empty.
  std::vector<SpanStyle> styles;
  std::vector<Sprite> icons;
  std::vector<std::string> links;

  const SpanStyle& StyleOf(size_t item) const { return styles[items[item].style]; }

  /// The characters alone.
  std::string Plain() const;
};

/// A tag that is unknown, malformed or names something missing stays in the text as it is.
RichText ParseRichText(std::string_view text, float fontSize, const IconSheet& icons);

/// Takes `text` as it stands, tags and all.
RichText ParsePlainText(std::string_view text, float fontSize);

}  // namespace engine
