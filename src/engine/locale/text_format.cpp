/*
 * Expands placeholders by walking the pattern once from the left. FormatText finds the braces and
 * Expand turns what is between them into text, or into nothing if it cannot.
 */
#include "engine/locale/text_format.hpp"

#include <optional>

namespace engine {
namespace {

/// Takes the text up to the first `separator` off `text`, the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  // Without a separator the whole text is taken and nothing is left, which ends the loop over a
  // path.
  const std::string_view first = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), first.size() + 1));
  return first;
}

/// `body` is what stands between the braces: `name`, `group.key` or either with `:one|many`.
std::optional<std::string> Expand(std::string_view body, const VariableLookup& lookup) {
  // "Count:key|keys" splits into the path "Count" and the body "key|keys".
  std::string_view path = TakeUntil(body, ':');
  std::shared_ptr<TextVariable> variable = lookup(TakeUntil(path, '.'));
  while (variable && !path.empty()) variable = variable->Member(TakeUntil(path, '.'));
  if (!variable) return std::nullopt;
  if (body.empty()) return variable->Resolve();

  if (body.find('|') == std::string_view::npos) return std::nullopt;
  const std::string_view singular = TakeUntil(body, '|');
  // After the split, body holds only the plural. The resolved text is compared, not a number.
  return std::string(variable->Resolve() == "1" ? singular : body);
}

}  // namespace

std::string FormatText(std::string_view pattern, const VariableLookup& lookup) {
  std::string text;
  text.reserve(pattern.size());
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      // Drops one brace of the pair; the other is appended below as plain text.
      pattern.remove_prefix(1);
    } else if (pattern.front() == '{') {
      const size_t end = pattern.find('}');
      const auto value =
          end != std::string_view::npos ? Expand(pattern.substr(1, end - 1), lookup) : std::nullopt;
      if (value) {
        text += *value;
        pattern.remove_prefix(end + 1);
        continue;
      }
    }
    // After a failed placeholder only its "{" is copied, so in "{a {Count}" the inner one is still
    // filled in.
    text += pattern.front();
    pattern.remove_prefix(1);
  }
  return text;
}

}  // namespace engine
