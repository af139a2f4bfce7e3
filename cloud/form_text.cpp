/*
 * Splits URL-encoded form text into fields and decodes each name and value. ParseFormText cuts at
 * the separators first and calls DecodeFormValue on the pieces, so an encoded '&' or '=' stays
 * part of its value.
 */
#include "form_text.hpp"

namespace cloud {
namespace {

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

std::string DecodeFormValue(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter == '+') {
      // Decoded output is not scanned again: "%2B" gives '+', not a space, and "%2541" gives
      // "%41".
      decoded += ' ';
    } else if (letter == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += letter;
    }
  }
  return decoded;
}

// "a=1&a=2&b" gives a as "1" and b as empty, because emplace leaves an existing key alone. Only
// the first '=' divides, so "a=b=c" gives a as "b=c". An empty piece between two '&' adds a field
// with an empty name; a trailing '&' adds none.
std::map<std::string, std::string> ParseFormText(std::string_view text) {
  std::map<std::string, std::string> fields;
  while (!text.empty()) {
    const size_t end = text.find('&');
    const std::string_view pair = text.substr(0, end);
    const size_t equals = pair.find('=');
    fields.emplace(DecodeFormValue(pair.substr(0, equals)),
                   equals == pair.npos ? "" : DecodeFormValue(pair.substr(equals + 1)));
    text = end == text.npos ? "" : text.substr(end + 1);
  }
  return fields;
}

}  // namespace cloud
