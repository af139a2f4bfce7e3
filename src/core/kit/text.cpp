/*
 * Makes labels from a TextStyle and hides from callers which of the two kinds of Words they hold.
 */
#include "core/kit/text.hpp"

namespace game::kit {
namespace {

constexpr float kSmallestText = 26;

}  // namespace

Label& Text(Node& parent, std::string name, const Place& place, Words words,
            const TextStyle& style) {
  Label& label = Box(parent, std::move(name), place).Add<Label>();
  label.raycastTarget = false;
  label.SetColor(style.color);
  // The lower bound never exceeds the style's own size: a style of 20 gets the range 20 to 20, not
  // 26 to 20.
  label.SetAutoSize(std::min(kSmallestText, style.size), style.size)
      .SetAlign(style.align)
      .SetWrap(style.wrap);
  if (style.outlined) label.SetOutline(kInk);
  SetWords(label, std::move(words));
  return label;
}

void SetWords(Label& label, Words words) {
  std::visit([&](auto& text) { label.SetText(std::move(text)); }, words);
}

bool IsEmpty(const Words& words) {
  const auto* fixed = std::get_if<std::string>(&words);
  return fixed ? fixed->empty() : std::get<LocString>(words).IsEmpty();
}

}  // namespace game::kit
