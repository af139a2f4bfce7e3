#pragma once

#include "core/scene/stage_layers.hpp"

namespace game {

struct PlayerScene;

/// What happens at set places of the two grounds: the ending, the race's result, the fall home,
/// the ruin's skulls and its reward room. `topBar` is hidden while they have the screen.
void BuildStageEvents(const StageLayers& layers, const PlayerScene& field, Node& topBar);

}  // namespace game
