#pragma once

#include "core/game.hpp"

namespace game {

/// A scene of the saves, the notices and the tutorials alone, over a plain backdrop.
void BuildNoticeStage(Node& root);

}  // namespace game
