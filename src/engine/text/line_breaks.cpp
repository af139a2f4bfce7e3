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

bool IsHiragana(char32_t code) { return code >= U'ぁ' && code <= U'ゖ'; }
bool IsJapanese(char32_t code) { return code >= U'\u3000'; }

/// A Japanese phrase is a word with the hiragana that follow it, or that politely lead it.
bool EndsPhrase(char32_t last, char32_t next) {
  if (!IsJapanese(last) && !IsJapanese(next)) return true;
  if (Contains(U" \u3000、。！？・：", last) || Contains(U"「『（【", next)) return true;
  return IsHiragana(last) && !IsHiragana(next) && !Contains(U"おご", last);
}

/// An icon counts as a letter, so that a coin stays with its price. So does U+FFFF, which the
/// library takes for the end of the text, and aborts on.
utf32_t CodeForBreaking(const TextItem& item) {
  return item.IsIcon() || item.code == U'\uFFFF' ? U'A' : item.code;
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(const RichText& text) {
  const size_t count = text.items.size();
  std::vector<LineBreak> breaks(count, LineBreak::Never);
  if (count == 0) return breaks;

  std::vector<utf32_t> codes;
  codes.reserve(count);
  for (const TextItem& item : text.items) codes.push_back(CodeForBreaking(item));

  [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
  std::vector<char> verdicts(count);
  set_linebreaks_utf32(codes.data(), count, "", verdicts.data());

  for (size_t i = 0; i + 1 < count; ++i) {
    const int span = text.StyleOf(i).noBreakSpan;
    const bool joined = span > 0 && span == text.StyleOf(i + 1).noBreakSpan;
    if (verdicts[i] != LINEBREAK_ALLOWBREAK || joined) continue;
    if (Contains(kNeverLast, codes[i]) || Contains(kNeverFirst, codes[i + 1])) continue;
    breaks[i] = EndsPhrase(codes[i], codes[i + 1]) ? LineBreak::Good : LineBreak::Allowed;
  }
  return breaks;
}

}  // namespace engine
