#pragma once

#include <vector>

#include "engine/text/rich_text.hpp"

namespace engine {

/// For each item, whether a wrapped line may end after it, by the rules of English and Japanese.
std::vector<bool> FindLineBreaks(const RichText& text);

}  // namespace engine
