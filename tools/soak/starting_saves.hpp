#pragma once

#include <array>
#include <string_view>

namespace game {

enum class StartingSave { New, Mid, Late };

inline constexpr std::array<std::string_view, 3> kStartingSaveNames{"new", "mid", "late"};

/// Turns a new game's freshly loaded save objects into those of a player who has come so far.
void MakeStartingSave(StartingSave save);

/// The deepest row that such a player might be found on.
int DeepestRow(StartingSave save);

}  // namespace game
