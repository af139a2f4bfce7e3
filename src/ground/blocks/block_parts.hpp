#pragma once

#include <string_view>

#include "engine/render/particles/particle_settings.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"

// What the builders of the blocks share.

namespace engine {
class ParticleEmitter;
}

namespace game {

class block_healBlock;
class EnchantDemand;

/// A block of class T whose model shows `sprite`; without one, the block picks its own.
template <class T>
T& AddBlock(Node& parent, std::string_view sprite = {}, int order = world_order::kBlock) {
  Node& node = parent.AddChild();
  node.AddChild().Add<SpriteRenderer>(Sprite::Load(sprite), order);
  return node.Add<T>();
}

/// A picture that the block fills in later, such as its cracks.
SpriteRenderer& AddBlank(Node& parent, int order = world_order::kBlockOverlay,
                         Vec2 position = {0, 0});

/// The hidden, endless emitter of a shining block.
ParticleEmitter& AddGlow(Node& block, ParticleSettings settings);

EnchantDemand& AddEnchantDemand(Node& block, Vec2 position);

/// The mark, the fill and the trim of anything that heals.
void AddHealParts(block_healBlock& block, Sprite ruinSprite);

}  // namespace game
