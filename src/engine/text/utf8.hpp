#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Takes the first code point off `text`, which must not be empty. A malformed byte gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

void AppendUtf8(std::string& text, char32_t code);

}  // namespace engine
