#pragma once

#include "core/game.hpp"

namespace game {

class Tutorial;
struct StageLayers;

/// Builds the notice queue, the windows for new finds and the tutorial canvas with every tutorial.
Tutorial& BuildTutorialsAndNotices(const StageLayers& layers);

}  // namespace game
