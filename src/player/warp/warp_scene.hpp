#pragma once

#include "core/scene/stage_layers.hpp"

namespace game {

struct PlayerScene;
class warpMachineCreator;

/// The warp machines and the button that puts and uses them. The caller gives the creator its home
/// column and its services.
warpMachineCreator& BuildWarps(const StageLayers& layers, const PlayerScene& field);

}  // namespace game
