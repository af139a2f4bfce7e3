#pragma once

#include "core/scene/stage_layers.hpp"

namespace game {

class GameManager;
struct PlayerScene;

/// Builds the widgets of a run and the displays over the player, and hands them to the player's
/// components and to the game's saving.
void BuildHud(const StageLayers& layers, const PlayerScene& scene, GameManager& game);

}  // namespace game
