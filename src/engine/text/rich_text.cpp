/*
 * Turns a string into items, each a character or an icon that points to a style, in one pass from
 * front to back. At every `<` the parser first tries to take a whole tag, and on failure the `<`
 * goes in as an ordinary character. Opening and closing tags change only the current style, which
 * is copied into the result when the next item is added. Tags that nest keep the replaced values
 * on stacks of their own, so differing tags may close in any order.
 */
#include "engine/text/rich_text.hpp"

#include <charconv>
#include <utility>

#include "engine/text/utf8.hpp"

namespace engine {
namespace {

// Applies to the number as written, so it allows 1000 pixels but also 1000%, ten times the label's
// size.
constexpr float kLargestTagSize = 1000;

/// `<name=value>` or `<name attribute=value>`, with the quotes taken off the value.
struct Tag {
  std::string_view name;
  std::string_view attribute;
  std::string_view value;
};

// Splits at the first `=` before looking for a space, so a space inside the value stays there:
// `link="a b"` has the value `a b` and no attribute. `u color=#FF0000` gives `u`, `color` and
// `#FF0000`. The parts are views into the text being parsed.
Tag SplitTag(std::string_view body) {
  Tag tag;
  const size_t equals = body.find('=');
  if (equals != std::string_view::npos) tag.value = body.substr(equals + 1);
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (tag.value.size() >= 2 && tag.value.starts_with('"') && tag.value.ends_with('"')) {
    tag.value = tag.value.substr(1, tag.value.size() - 2);
  }
  tag.name = body.substr(0, equals);
  if (const size_t space = tag.name.find(' '); space != std::string_view::npos) {
    tag.attribute = tag.name.substr(space + 1);
    tag.name = tag.name.substr(0, space);
  }
  return tag;
}

// The number must fill the whole text: `45px`, an empty text and a value out of range for `T` all
// give nothing.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

/// The values that a nesting tag has replaced, for its closing tag to bring back.
template <class T>
class Nesting {
 public:
  void Open(T& current, T next) { outer_.push_back(std::exchange(current, next)); }

  // With nothing open the value stays as it is, but the parser still takes the stray closing tag
  // out of the text.
  void Close(T& current) {
    if (outer_.empty()) return;
    current = outer_.back();
    outer_.pop_back();
  }

 private:
  std::vector<T> outer_;
};

class Parser {
 public:
  Parser(float fontSize, const IconSheet& icons) : fontSize_(fontSize), icons_(icons) {
    style_.size = fontSize;
    // Items before the first tag use this style, number 0, and it keeps `styles` from being empty.
    result_.styles.push_back(style_);
  }

  // Moves the result out, hence the `&&`: a parser serves for one text.
  RichText Parse(std::string_view text, bool withTags) && {
    result_.items.reserve(text.size());
    while (!text.empty()) {
      if (withTags && TakeTag(text)) continue;
      // Dropping the carriage return leaves "\r\n" as a single line break.
      if (const char32_t code = TakeCodePoint(text); code != '\r') Add({.code = code});
    }
    return std::move(result_);
  }

 private:
  void Add(TextItem item) {
    // Several tags in a row add one style, not one each, and tags after the last item add none.
    if (std::exchange(styleChanged_, false)) result_.styles.push_back(style_);
    item.style = static_cast<int>(result_.styles.size()) - 1;
    result_.items.push_back(item);
  }

  bool TakeTag(std::string_view& text) {
    if (text.front() != '<') return false;
    // Stops at a second `<` too, so in `a < b <u>` the first one prints and `<u>` is still found
    // as a tag.
    const size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return false;
    const std::string_view body = text.substr(1, end - 1);
    if (!(body.starts_with('/') ? Close(body.substr(1)) : Open(SplitTag(body)))) return false;
    // Set after `Open`, which adds an icon itself: the icon takes up the change left by earlier
    // tags. The text is shortened only on success, so a refused tag can still be read as
    // characters.
    styleChanged_ = true;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Open(const Tag& tag) {
    if (tag.name == "sprite") return AddIcon(tag);
    if (tag.name == "u") return OpenUnderline(tag);
    if (!tag.attribute.empty()) return false;
    if (tag.name == "color") return OpenColor(tag.value);
    if (tag.name == "alpha") return SetAlpha(tag.value);
    if (tag.name == "size") return OpenSize(tag.value);
    if (tag.name == "material") return OpenMaterial(tag.value);
    if (tag.name == "link") return OpenLink(tag.value);
    if (tag.name != "nobr") return false;
    // An inner `<nobr>` keeps the outer number, so the whole outer span stays together. Separate
    // spans get different numbers, starting at 1, and a line may still break between them.
    noBreaks_.Open(style_.noBreakSpan, style_.noBreakSpan > 0 ? style_.noBreakSpan : ++spanCount_);
    return true;
  }

  bool Close(std::string_view name) {
    if (name == "color") {
      colors_.Close(style_.color);
    } else if (name == "alpha") {
      // Alpha and underline have no stack: closing them returns to full alpha or no underline,
      // however many were opened.
      style_.alpha = 1;
    } else if (name == "size") {
      sizes_.Close(style_.size);
    } else if (name == "material" || name == "font") {
      materials_.Close(style_.material);
    } else if (name == "link") {
      links_.Close(style_.link);
    } else if (name == "nobr") {
      noBreaks_.Close(style_.noBreakSpan);
    } else if (name == "u") {
      style_.underline = false;
    } else {
      return false;
    }
    return true;
  }

  // By name, the label's own icons win over other sheets. By number, the default sheet is used
  // only when the label has no icons. An empty sprite makes the tag print as text.
  Sprite FindIcon(const Tag& tag) const {
    if (tag.attribute == "name") {
      const Sprite own = icons_.Find(tag.value);
      return own ? own : IconSheet::FindAnywhere(tag.value);
    }
    const auto index = ParseNumber<int>(tag.value);
    if (!tag.attribute.empty() || !index) return {};
    return icons_.IsEmpty() ? IconSheet::Named("default").At(*index) : icons_.At(*index);
  }

  bool AddIcon(const Tag& tag) {
    const Sprite sprite = FindIcon(tag);
    if (!sprite) return false;
    // The index is the size before the push, so the item must be added first.
    Add({.icon = static_cast<int>(result_.icons.size())});
    result_.icons.push_back(sprite);
    return true;
  }

  bool OpenUnderline(const Tag& tag) {
    const std::optional<Color> color = Color::Parse(tag.value);
    const bool bare = tag.attribute.empty() && tag.value.empty();
    if (!bare && !(tag.attribute == "color" && color)) return false;
    style_.underline = true;
    style_.underlineColor = color;
    return true;
  }

  bool OpenColor(std::string_view value) {
    const std::optional<Color> color = Color::Parse(value);
    if (color) colors_.Open(style_.color, color);
    return color.has_value();
  }

  bool SetAlpha(std::string_view value) {
    if (value.size() != 3 || value.front() != '#') return false;
    const auto alpha = ParseNumber<uint8_t>(value.substr(1), 16);
    // `#66` is 102 in hexadecimal, which gives 102 / 255 = 0.4.
    if (alpha) style_.alpha = static_cast<float>(*alpha) / 255;
    return alpha.has_value();
  }

  bool OpenSize(std::string_view value) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    const auto number = ParseNumber<float>(value);
    // Written as a negated range so that NaN, which `from_chars` can read, is refused as well.
    if (!number || !(*number > 0 && *number <= kLargestTagSize)) return false;
    // A percentage is of the label's size, not of the enclosing tag's: at 44, `80%` gives 35.2
    // even inside `<size=20>`.
    sizes_.Open(style_.size, percent ? fontSize_ * *number / 100 : *number);
    return true;
  }

  bool OpenMaterial(std::string_view name) {
    const TextMaterial* material = TextMaterial::Find(name);
    if (material) materials_.Open(style_.material, material);
    return material != nullptr;
  }

  bool OpenLink(std::string_view id) {
    if (id.empty()) return false;
    // Each tag gets an entry of its own, even when an id repeats. As with icons, the index is
    // taken before the push.
    links_.Open(style_.link, static_cast<int>(result_.links.size()));
    result_.links.emplace_back(id);
    return true;
  }

  float fontSize_;
  // Held by reference, so the sheet must outlive the parser.
  const IconSheet& icons_;
  RichText result_;
  SpanStyle style_;
  bool styleChanged_ = false;
  int spanCount_ = 0;
  Nesting<std::optional<Color>> colors_;
  Nesting<float> sizes_;
  Nesting<const TextMaterial*> materials_;
  Nesting<int> links_;
  Nesting<int> noBreaks_;
};

}  // namespace

std::string RichText::Plain() const {
  std::string text;
  for (const TextItem& item : items) {
    if (!item.IsIcon()) AppendUtf8(text, item.code);
  }
  return text;
}

RichText ParseRichText(std::string_view text, float fontSize, const IconSheet& icons) {
  return Parser(fontSize, icons).Parse(text, true);
}

RichText ParsePlainText(std::string_view text, float fontSize) {
  const IconSheet noIcons;
  return Parser(fontSize, noIcons).Parse(text, false);
}

}  // namespace engine
