/*
 * Builds the particles and floating names that accompany the player. BuildPlayerEffects puts
 * together the dust, the totem names and the blessings; the last two receive builder functions as
 * templates, so their labels and emitters are made only when the displays call them. The landing
 * puff is built apart and returned, which leaves its use to the caller.
 */
#include "core/kit/palette.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/text/label.hpp"
#include "ground/world_order.hpp"
#include "player/looks/looks_scene.hpp"
#include "player/looks/name_stack.hpp"
#include "player/looks/ore_bless_player_display.hpp"
#include "player/looks/player_move_particle.hpp"
#include "player/looks/totem_effect_display.hpp"

namespace game {
namespace {

// Relative to the player's node; the dust and the landing puff share it so that both come from the
// same height.
constexpr Vec2 kFeet{0, -0.45f};

void BuildDust(Node& player) {
  Node& node = player.AddChild("dust").SetPosition(kFeet);
  // The shards live in world space, so they stay behind when the player moves on. Gravity of 10
  // pulls one down by about 1 unit over the longest life of 0.45 seconds, which bends the spray
  // into a short arc.
  node.Add<playerMoveParticle>().particle = node.Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/shard_0"), Sprite::Load("fx/shard_1"),
                                   Sprite::Load("fx/shard_2")},
                       .lifetime = {0.3f, 0.45f},
                       .size = {0.1f, 0.16f},
                       .speed = {1.5f, 2.6f},
                       .direction = 55,
                       .spread = 40,
                       .spin = {-400, 400},
                       .gravity = {0, -10},
                       .worldSpace = true},
      world_order::kDebris);
}

Label& BuildTotemName(Node& parent) {
  // The text is a child of the node that NameStack hands out, which keeps that node separate from
  // the label.
  auto& label = NameStack::AddName(parent, "totem_name").AddChild("text").Add<Label>();
  label.SetFontSize(44).SetFontMaterial("outlined");
  label.SetColor(kit::kGold).SetSortingOrder(world_order::kText);
  return label;
}

oreBlessPlayerParticle& BuildBlessParticle(Node& parent) {
  Node& node = parent.AddChild("blessing");
  // No sprite is given here, unlike for the other emitters. At the top speed of 5 an ore would
  // cover 4 units in its 0.8 seconds; the drag makes it fall short of that.
  auto& ore = node.Add<ParticleEmitter>(ParticleSettings{.lifetime = 0.8f,
                                                         .size = 0.42f,
                                                         .speed = {3.5f, 5},
                                                         .spread = 80,
                                                         .spin = {-200, 200},
                                                         .drag = 3.5f,
                                                         .trail = {.seconds = 0.25f},
                                                         .worldSpace = true,
                                                         .maxParticles = 20},
                                        world_order::kEffect + 1);
  // Drawn one order below the ores, so the glitter does not cover them. At 18 a second and at most
  // half a second of life, one source keeps about 9 alive, well under the cap of 80.
  ore.wake = node.AddChild("glitter").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/twinkle")},
                       .rate = 18,
                       .radius = 0.12f,
                       .lifetime = {0.3f, 0.5f},
                       .size = {0.14f, 0.26f},
                       .speed = {0.1f, 0.5f},
                       .worldSpace = true,
                       .maxParticles = 80},
      world_order::kEffect);
  auto& particle = node.Add<oreBlessPlayerParticle>();
  particle.particle = ore;
  return particle;
}

}  // namespace

void BuildPlayerEffects(Node& player) {
  BuildDust(player);
  // The stack goes on the player itself, while the displays below get child nodes of their own.
  player.Add<NameStack>();
  player.AddChild("totem_names").Add<totemEffectDisplay>().textTemplate = BuildTotemName;
  player.AddChild("blessings").Add<oreBlessPlayerDisplay>().particleTemplate = BuildBlessParticle;
}

ParticleEmitter& BuildLandingPuff(Node& player) {
  // The size curve multiplies the size drawn at birth: a puff of 0.5 starts at 0.3 and has grown
  // to 0.6 when it ends.
  return player.AddChild("landing_puff")
      .SetPosition(kFeet)
      .Add<ParticleEmitter>(
          ParticleSettings{.sprites = {Sprite::Load("fx/smoke_0"), Sprite::Load("fx/smoke_1"),
                                       Sprite::Load("fx/smoke_2")},
                           .bursts = {{0, 16}},
                           .box = {0.6f, 0.05f},
                           .lifetime = {0.5f, 0.9f},
                           .size = {0.4f, 0.75f},
                           .color = {kit::kPaper, kit::kPaperEdge},
                           .speed = {2, 5},
                           .spread = 175,
                           .rotation = {0, 360},
                           .spin = {-60, 60},
                           .drag = 4,
                           .sizeOverLife = Curve{{{0, 0.6f}, {1, 1.2f}}}},
          world_order::kEffect);
}

}  // namespace game
