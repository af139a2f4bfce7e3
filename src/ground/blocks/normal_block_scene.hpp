#pragma once

#include "core/game.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class ParticleEmitter;
}

// A normal block starts as one picture. These add the parts that only some blocks ever show.

namespace game {

class GroundBlockBase;

GroundBlockBase& BuildNormalBlock(Node& parent);

/// What lies on the model and jolts at a hit: the vein or the buried item, and the cracks.
Node& BlockFace(Node& model);
void AddVein(Node& model, const Sprite& vein);
void AddBuriedItem(Node& model, const Sprite& item);
/// `wear` is the share of the hit points lost. The first crack runs in from the side at `angle`.
void ShowCracks(Node& model, float wear, float angle);
/// The grass or sand of the top row.
void AddCover(Node& block, const Sprite& cover);

/// The softer kind of rock that fades in over a block.
struct AlchemyOverlay {
  SpriteRenderer& picture;
  ParticleEmitter& particle;
};
/// Made on the first call.
AlchemyOverlay AlchemyOverlayOf(Node& block);

}  // namespace game
