#pragma once

namespace game {

struct PlayerScene;
struct StageLayers;

/// Has the field's pictures painted ahead once the street is on the screen, so that neither the
/// first warp nor the first dig uploads any: the HUD, the world as it stands, the player's
/// frames, the effects, and the blocks and ores that a ground holds, each time one starts to load.
void PaintFieldAhead(const StageLayers& layers, const PlayerScene& field);

}  // namespace game
