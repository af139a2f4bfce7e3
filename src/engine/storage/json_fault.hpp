#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where a text stops being JSON, and what is wrong there. Lines and columns count from 1, and a
/// column counts characters, as an editor does. The words never quote the text, which may hold a
/// secret: they name at most a bracket, a brace, a comma or a colon.
struct JsonFault {
  uint32_t line = 1;
  uint32_t column = 1;
  std::string problem;
};

/// What ends a number, a word or a literal outside a string: the parser reads a letter of any
/// other kind as part of it.
inline bool EndsAJsonWord(char letter) {
  switch (letter) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case ',':
    case ':':
    case '[':
    case ']':
    case '{':
    case '}':
    case '"':
      return true;
    default:
      return false;
  }
}

/// The first fault of a text that the document's parser refuses, or nothing if it has none; it
/// holds to the same rules, nesting limit and range of numbers as that parser. It reads the whole
/// text again: call it only once a parse has failed.
std::optional<JsonFault> FindJsonFault(std::string_view text);

}  // namespace engine
