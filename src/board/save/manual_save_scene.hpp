#pragma once

#include "core/game.hpp"

namespace game {

class subBoard;

/// The board's save button and the window that it opens.
void BuildManualSave(Node& root, subBoard& board);

}  // namespace game
