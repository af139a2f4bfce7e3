#pragma once

namespace game {

/// Which of the two grounds is meant. Saved as a number.
enum class StageMode { Normal, Ruin };

}  // namespace game
