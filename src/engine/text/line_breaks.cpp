#include "engine/text/line_breaks.hpp"

#include <linebreak.h>

#include <string_view>

namespace engine {
namespace {

/// Characters that never start a line, some of which the Unicode algorithm lets through.
constexpr std::u32string_view kNeverFirst =
    U"ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々・～〜…％%";

/// Characters that belong to the number or word that follows them.
constexpr std::u32string_view kNeverLast = U"×/+";

bool Contains(std::u32string_view set, char32_t code) {
  return set.find(code) != std::u32string_view::npos;
}

}  // namespace

std::vector<bool> FindLineBreaks(const RichText& text) {
  const size_t count = text.items.size();
  std::vector<bool> allowed(count, false);
  if (count == 0) return allowed;

  // An icon counts as a letter, so that a coin stays with its price.
  std::vector<utf32_t> codes;
  codes.reserve(count);
  for (const TextItem& item : text.items) codes.push_back(item.IsIcon() ? U'A' : item.code);

  [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
  std::vector<char> verdicts(count);
  set_linebreaks_utf32(codes.data(), count, "", verdicts.data());

  for (size_t i = 0; i + 1 < count; ++i) {
    const int span = text.StyleOf(i).noBreakSpan;
    const bool joined = span > 0 && span == text.StyleOf(i + 1).noBreakSpan;
    allowed[i] = verdicts[i] == LINEBREAK_ALLOWBREAK && !joined &&
                 !Contains(kNeverLast, codes[i]) && !Contains(kNeverFirst, codes[i + 1]);
  }
  return allowed;
}

}  // namespace engine
