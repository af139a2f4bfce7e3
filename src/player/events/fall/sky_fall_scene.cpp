/*
 * Builds the scenery, particles and sounds of the fall and wires them into one skyFallAnim. What
 * should stay put, the high sky and the tree copier, hangs under the fall's own node; the air and
 * the landing puff hang under the player and travel along. The looping emitters are only set up
 * here, and the animation plays and stops them as the fall goes on.
 */
#include <fmt/format.h>

#include "engine/render/particles/particle_emitter.hpp"
#include "ground/scenery/stage_deco_manager.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/events/event_scenes.hpp"
#include "player/events/fall/sky_fall_anim.hpp"
#include "player/events/fall/sky_fall_ore_tree.hpp"
#include "player/looks/looks_scene.hpp"
#include "player/looks/player_model.hpp"
#include "player/player_manager.hpp"

namespace game {
namespace {

/// More than any screen shows around the player.
constexpr Vec2 kAirSize{11, 26};

// Runs over a particle's life: clear at birth, full from 25 to 70 percent, clear again at the end.
// At a lifetime of 2 seconds it is full from 0.5 to 1.4 seconds. Particles can so appear and
// vanish inside the view without popping.
Curve FadeInAndOut() { return Curve{{{0, 0}, {0.25f, 1}, {0.7f, 1}, {1, 0}}}; }

/// The clouds that the player passes on the way down; the street's own begin below them.
Node& BuildHighSky(Node& parent) {
  constexpr Vec2 kClouds[] = {
      {-3.4f, 21.4f}, {3.5f, 20.2f}, {-1.6f, 18.4f}, {2.2f, 16.3f}, {-3.2f, 14.4f}};
  // Hidden until PlayAnim shows it. SetDaylight fades its direct children and needs a
  // SpriteRenderer on each, so a plain grouping node must not be added here.
  Node& sky = parent.AddChild("high_sky").SetActive(false);
  // One order below the clouds, so that they pass in front of the sun.
  AddWorldSprite(sky, "scenery/sun", world_order::kSkyBodies - 1, {3.2f, 22.2f});
  for (size_t i = 0; i < std::size(kClouds); ++i) {
    // Five clouds share three pictures: the remainders run 0, 1, 2, 0, 1.
    AddWorldSprite(sky, fmt::format("scenery/cloud_{}", i % 3), world_order::kSkyBodies,
                   kClouds[i]);
  }
  return sky;
}

/// These move with the player and drift upwards, so that the fall goes on while they hang still.
void BuildAir(skyFallAnim& fall, Node& player) {
  Node& air = player.AddChild("air");
  // Short lives and high speeds make streaks: at 12 to 18 units a second for 0.4 to 0.7 seconds,
  // one travels about 5 to 13 units. With no spread they stay parallel, and faceMotion turns them
  // along their path.
  fall.windParticle = air.AddChild("wind").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/streak")},
                       .loop = true,
                       .rate = 36,
                       .box = kAirSize,
                       .lifetime = {0.4f, 0.7f},
                       .size = {1, 2},
                       .color = kWhite.WithAlpha(0.45f),
                       .speed = {12, 18},
                       .spread = 0,
                       .faceMotion = true,
                       .alphaOverLife = FadeInAndOut()},
      world_order::kSkyBodies + 2);
  // Slower and longer lived than the wind, and far denser: 70 a second living about 1.5 seconds
  // keep some 100 in view.
  fall.starParticle = air.AddChild("stars").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/twinkle")},
                       .loop = true,
                       .rate = 70,
                       .box = kAirSize,
                       .lifetime = {1.2f, 1.9f},
                       .size = {0.15f, 0.5f},
                       .color = {Color::Hex(0xffe9a0), Color::Hex(0xb8d8ff)},
                       .speed = {1, 3},
                       .spread = 0,
                       .alphaOverLife = FadeInAndOut()},
      world_order::kSkyBodies + 2);
  // Few but large: 4 a second for 2 to 3 seconds leave about 10 at a time. They are drawn in front
  // of the fixed clouds and behind the wind and stars, whose order is one higher.
  fall.cloudParticle = air.AddChild("clouds").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("scenery/cloud_0"), Sprite::Load("scenery/cloud_1"),
                                   Sprite::Load("scenery/cloud_2")},
                       .loop = true,
                       .rate = 4,
                       .box = kAirSize,
                       .lifetime = {2, 3},
                       .size = {1.8f, 3.6f},
                       .color = kWhite.WithAlpha(0.7f),
                       .speed = {3, 5},
                       .spread = 0,
                       .alphaOverLife = FadeInAndOut()},
      world_order::kSkyBodies + 1);
}

// Leaves copyBaseOb and buildCopy empty. StartFall returns early until the first is set, and by
// then buildCopy must be set too, because it is called without a check.
SkyFallOreTreeAnimManager& BuildTreeCopier(Node& parent, Node& player) {
  Node& node = parent.AddChild("tree");
  auto& tree = node.Add<SkyFallOreTreeAnimManager>();
  tree.playerTM = player;
  tree.leafSounds = {AudioClip::Load("effects/leaf_0"), AudioClip::Load("effects/leaf_1"),
                     AudioClip::Load("effects/leaf_2")};
  // Has neither a rate nor a loop: leaves come only from the Emit call of a rustling layer. That
  // call first moves this one emitter to the player, and worldSpace keeps the leaves already in
  // flight from being dragged along.
  tree.leafParticle = node.AddChild("leaves").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("ore_tree/leaf")},
                       .radius = 0.4f,
                       .lifetime = {0.9f, 1.5f},
                       .size = {0.3f, 0.45f},
                       .color = Color::Hex(0x58c888),
                       .speed = {2, 4},
                       .spread = 160,
                       .rotation = {0, 360},
                       .spin = {-240, 240},
                       .gravity = {0, -4},
                       .drag = 2,
                       .worldSpace = true},
      SkyFallOreTreeAnimManager::kCopyOrder + 1);
  return tree;
}

}  // namespace

// The player's model and the sky renderers are taken over here, so both must be in place before
// the call. The controls are not set; the caller has to fill them in before PlayAnim, which uses
// them first.
skyFallAnim& BuildSkyFall(Node& world, PlayerManager& player, const StageDecoManager& deco) {
  Node& node = world.AddChild("sky_fall");
  auto& fall = node.Add<skyFallAnim>();
  fall.playerModel = player.playerModel;
  fall.skySRenderer = deco.skySRenderer;
  fall.highSkySRenderer = deco.highSkySRenderer;
  fall.skyDecor = BuildHighSky(node);
  BuildAir(fall, player.GetNode());
  fall.landingParticle = BuildLandingPuff(player.GetNode());
  fall.startFallSound = AudioClip::Load("effects/fall_start");
  fall.windSound = AudioClip::Load("effects/wind");
  fall.landingSound = AudioClip::Load("effects/landing");
  fall.skyFallOreTreeAnimManager = BuildTreeCopier(node, player.GetNode());
  return fall;
}

}  // namespace game
