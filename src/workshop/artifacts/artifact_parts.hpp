#pragma once

#include "core/kit/surfaces.hpp"
#include "engine/render/particles/particle_emitter.hpp"

namespace game {

// Pieces shared by the builders of the artifact menu's two views.

/// An entry of the menu's string table.
LocString ArtifactText(std::string key);

/// Slowly turning rays, to lie behind something precious.
Node& AddRays(Node& parent, float side, float alpha);

/// Clay shards and stars that fly apart when it is played.
ParticleEmitter& AddShardBurst(Node& parent, Vec2 position, Color color);

/// A hand that keeps tapping.
Node& AddTapHint(Node& parent, Vec2 position);

/// An enchant's name behind the enchant mark, in the variable "Value"; a tap looks it up.
Label& AddEnchantLine(Node& parent, const kit::Place& place, const kit::TextStyle& style);

}  // namespace game
