#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/rich_text.hpp"

namespace engine {

enum class LineBreak : uint8_t {
  Never,
  /// Inside a Japanese phrase: correct, but harder to read.
  Allowed,
  /// Between words or phrases.
  Good,
};

/// For each item, whether a wrapped line may end after it, by the rules of English and Japanese.
std::vector<LineBreak> FindLineBreaks(const RichText& text);

}  // namespace engine
