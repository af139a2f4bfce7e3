/*
 * Reads and writes UTF-8 one code point at a time, with U+FFFD in place of malformed input.
 */
#include "engine/text/utf8.hpp"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The least code point that needs 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> kFirstOfLength = {0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 has three. A single one marks a continuation byte,
  // which can't start a character.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0x7Fu >> length);
  for (size_t i = 1; i < length; ++i) {
    // The offending byte stays in the text, so the next call starts with it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses overlong forms: 0xC0 0x80 decodes to 0, which is below 0x80.
  const bool valid =
      code >= kFirstOfLength[length - 2] && code <= kLastCodePoint && !IsSurrogate(code);
  return valid ? code : kReplacement;
}

void AppendUtf8(std::string& text, char32_t code) {
  int following = 0;
  for (char32_t first : kFirstOfLength) following += code >= first;
  // The cast keeps the low byte: two following bytes give 0x3FE0, hence 0xE0.
  const char32_t leadMark = following == 0 ? 0 : 0xFF80u >> following;
  text += static_cast<char>(leadMark | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace engine
