/*
 * Builds the nodes, sprites, sounds and particles of bombs and torches in code.
 * `BuildBombsAndTorches` adds the two creators and gives them `BuildBomb` and `BuildTorch` as
 * templates, which the creators later instantiate under their own nodes. The small settings
 * functions describe one particle layer each and are combined by the builders.
 */
#include "ground/props/props_scene.hpp"

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "ground/props/bomb.hpp"
#include "ground/props/bomb_creator.hpp"
#include "ground/props/torch.hpp"
#include "ground/props/torch_creator.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"

namespace game {
namespace {

using namespace world_order;

constexpr Color kFlameCore = Color::Hex(0xffe27a);
constexpr Color kFlameEdge = Color::Hex(0xf2702c);

/// The bomb sizes these to its area.
ParticleSettings Fireballs() {
  // Bursts, radius and size are left unset here, unlike in the other one-shot layers.
  return {.sprites = Sprite::LoadFrames("fx/explosion"),
          .animateSprites = true,
          .lifetime = {0.32f, 0.5f},
          .color = {kFlameCore, kFlameEdge},
          .speed = {0.4f, 1.6f},
          .outward = true,
          .rotation = {0, 360},
          .drag = 3,
          .sizeOverLife = {{{0, 0.55f}, {0.3f, 1}, {1, 1.1f}}},
          .alphaOverLife = {{{0.7f, 1}, {1, 0}}}};
}

// One particle that grows from a fifth of `size` to all of it and starts to fade at 40% of its
// life. The shockwave, with size 2.9 and 0.35 seconds, goes from 0.58 to 2.9 and is at full alpha
// until 0.14 seconds.
ParticleSettings Swell(std::string_view sprite, float size, float seconds, Color color) {
  return {.sprites = {Sprite::Load(sprite)},
          .bursts = {{0, 1}},
          .lifetime = seconds,
          .size = size,
          .color = color,
          .sizeOverLife = {{{0, 0.2f}, {0.4f, 0.8f}, {1, 1}}},
          .alphaOverLife = {{{0.4f, 1}, {1, 0}}}};
}

// Takes the single burst from `Swell` but replaces both curves: it peaks at 45% of 0.2 seconds,
// which is 0.09, then shrinks to 0.24 without fading.
ParticleSettings Flash() {
  ParticleSettings flash = Swell("props/blast", 1.2f, 0.2f, kWhite);
  flash.sizeOverLife = {{{0, 0.3f}, {0.45f, 1}, {1, 0.2f}}};
  flash.alphaOverLife = {{{0, 1}}};
  return flash;
}

// The burst waits 0.15 seconds, so the smoke rises when the flash is nearly over. Alpha starts and
// ends at 0, so that no puff pops in or out.
ParticleSettings Smoke() {
  return {.sprites = Sprite::LoadFrames("fx/smoke"),
          .bursts = {{0.15f, 9}},
          .radius = 0.75f,
          .lifetime = {0.6f, 1},
          .size = {0.35f, 0.6f},
          .color = {Color::Hex(0x6b5a55), Color::Hex(0xa8968a)},
          .speed = {0.1f, 0.3f},
          .spread = 90,
          .sizeOverLife = {{{0, 0.6f}, {1, 1.2f}}},
          .alphaOverLife = {{{0, 0}, {0.2f, 0.55f}, {1, 0}}}};
}

// `speed` is the upper bound and half of it the lower: 1.6 gives 0.8 to 1.6. The emitter loops, so
// it runs until it is stopped or its node goes.
ParticleSettings Sparks(float rate, float speed) {
  return {.sprites = {Sprite::Load("fx/spark")},
          .loop = true,
          .rate = rate,
          .radius = 0.05f,
          .lifetime = {0.3f, 0.6f},
          .size = {0.08f, 0.17f},
          .color = {kFlameCore, kFlameEdge},
          .speed = {speed / 2, speed},
          .spread = 100,
          .sizeOverLife = {{{0.3f, 1}, {1, 0}}}};
}

// The fuse hangs below the model and so follows what happens to `holder`. The blast is a sibling
// of `holder`, so hiding or scaling the bomb's body leaves the explosion alone.
bomb& BuildBomb(Node& parent) {
  Node& node = parent.AddChild("bomb");
  auto& made = node.Add<bomb>();
  made.holder = node.AddChild("holder");
  made.bombModel =
      AddWorldSprite(made.holder->AddChild("fit").SetScale(0.85f), "props/bomb", kBomb);
  ParticleSettings fuse = Sparks(22, 1.6f);
  fuse.playOnEnable = true;
  made.bombModel->GetNode()
      .AddChild("fuse")
      .SetPosition({0.3f, 0.33f})
      .Add<ParticleEmitter>(fuse, kGlow);

  Node& blast = node.AddChild("blast");
  // The orders stack the layers: smoke at +5, fireballs at +6, shockwave at +7 and the flash at
  // +8.
  made.blastParticle = blast.Add<ParticleEmitter>(Fireballs(), kEffect + 6);
  made.blastFlash = blast.AddChild("flash");
  made.blastFlash->AddChild().Add<ParticleEmitter>(Smoke(), kEffect + 5);
  made.blastFlash->AddChild().Add<ParticleEmitter>(
      Swell("fx/shockwave", 2.9f, 0.35f, kFlameCore.WithAlpha(0.8f)), kEffect + 7);
  made.blastFlash->AddChild().Add<ParticleEmitter>(Flash(), kEffect + 8);

  made.fuseSource = node.Add<AudioSource>(AudioClip::Load("effects/bomb_fuse"));
  made.exploSound = AudioClip::Load("effects/explosion");
  return made;
}

torch& BuildTorch(Node& parent) {
  constexpr Vec2 kFlame{0, 0.2f};
  Node& node = parent.AddChild("torch");
  auto& made = node.Add<torch>();
  made.fireSprite = Sprite::Load("props/torch_0");
  made.fireSprite2 = Sprite::Load("props/torch_1");
  made.torchSound = AudioClip::Load("effects/torch");
  // One step above the glow, which is added next at `kProp` and would otherwise share its order
  // with the torch.
  made.sRenderer = node.Add<SpriteRenderer>(made.fireSprite, kProp + 1);
  AddWorldSprite(node, "fx/glow", kProp, kFlame)
      .SetSize({2.2f, 2.2f})
      .SetColor(Color::Hex(0xffb347, 0.6f));

  Node& fire = node.AddChild("fire").SetPosition(kFlame);
  // `playOnEnable` is not set as it is for the bomb's fuse, because `torch::Light` starts the fire
  // after the delay.
  made.fireParticle = fire.Add<ParticleEmitter>(Sparks(4, 0.9f), kGlow);
  fire.AddChild().Add<ParticleEmitter>(Swell("fx/glow", 11, 0.45f, kFlameCore.WithAlpha(0.35f)),
                                       kGlow);
  return made;
}

const OreBlessData* BlessingOf(std::string_view enchant) {
  return OreBlessDataList::Entity().GetBless(EnchantDataList::Entity().Find(enchant));
}

}  // namespace

void BuildBombsAndTorches(Node& parent) {
  Node& node = parent.AddChild("bombs");
  auto& bombs = node.Add<bombCreator>();
  bombs.bombTemplate = BuildBomb;
  // A component on the creator's own node, not a child, so it outlasts the `DestroyChildren` call
  // that clears the bombs when maps are destroyed.
  bombs.bombBlessParticles = node.Add<bombBlessParticles>();
  bombs.bombBlessParticles->oreBless = BlessingOf("UnstableOre");
  bombs.bombBlessParticles->crateBless = BlessingOf("CrateBomb");
  bombs.bombBlessParticles->batteryBless = BlessingOf("BatteryBomb");

  parent.AddChild("torches").Add<torchCreator>().torchTemplate = BuildTorch;
}

}  // namespace game
