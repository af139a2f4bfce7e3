#pragma once

#include "core/scene/stage_layers.hpp"

namespace game {

class GameManager;
struct PlayerScene;

/// Builds the widgets of a run and the displays over the player, and hands them to the player's
/// components and to the game's saving.
void BuildHud(const StageLayers& layers, const PlayerScene& scene, GameManager& game);

/// A control beside the arrows keeps to their height and fades with them.
void JoinArrows(const PlayerScene& scene, Node& control);

}  // namespace game
