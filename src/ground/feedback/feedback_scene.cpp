#include "ground/feedback/feedback_scene.hpp"

#include "core/kit/palette.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/text/label.hpp"
#include "ground/feedback/block_hp_bar.hpp"
#include "ground/feedback/crate_piece.hpp"
#include "ground/feedback/damage_text.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"

namespace game {
namespace {

using namespace world_order;

constexpr Vec2 kFall{0, -15};
/// Lifts the stones off the rock of their own colour that they fly over.
constexpr Color kFreshlyBroken{1.4f, 1.4f, 1.4f, 1};
/// From the face that was hit, in a burst's own space.
constexpr Vec2 kBlockCentre{0, -0.5f};

Curve ShrinkLate() { return {{{0.6f, 1}, {1, 0}}}; }
Curve Opaque() { return {{{0, 1}}}; }

/// Stones thrown back past the player.
ParticleSettings Chips(int count) {
  return {.sprites = Sprite::LoadFrames("blocks/debris"),
          .bursts = {{0, count}},
          .box = {0.4f, 0},
          .lifetime = {0.4f, 0.55f},
          .size = {0.2f, 0.36f},
          .speed = {3, 5.6f},
          .spread = 170,
          .rotation = {0, 360},
          .spin = {-420, 420},
          .gravity = kFall,
          .sizeOverLife = ShrinkLate(),
          .alphaOverLife = Opaque(),
          .worldSpace = true};
}

/// The whole block falling apart.
ParticleSettings Rubble(int count) {
  ParticleSettings rubble = Chips(count);
  rubble.box = {0.7f, 0.7f};
  rubble.lifetime = {0.5f, 0.65f};
  rubble.size = {0.24f, 0.5f};
  rubble.speed = {1.2f, 4};
  rubble.spread = 280;
  return rubble;
}

ParticleSettings Dust(int count, float radius, float size) {
  return {.sprites = Sprite::LoadFrames("fx/smoke"),
          .bursts = {{0, count}},
          .radius = radius,
          .lifetime = {0.28f, 0.4f},
          .size = {0.7f * size, size},
          .speed = {0.8f, 1.8f},
          .outward = true,
          .rotation = {-30, 30},
          .drag = 4,
          .sizeOverLife = {{{0, 0.6f}, {0.3f, 1}, {1, 1.15f}}},
          .alphaOverLife = {{{0, 0.75f}, {1, 0}}}};
}

ParticleSettings Flash(std::string_view sprite, float size, float seconds, Color color) {
  return {.sprites = {Sprite::Load(sprite)},
          .bursts = {{0, 1}},
          .lifetime = seconds,
          .size = size,
          .color = color,
          .rotation = {0, 90},
          .sizeOverLife = {{{0, 0.5f}, {0.4f, 1}, {1, 1.1f}}},
          .alphaOverLife = {{{0.4f, 1}, {1, 0}}}};
}

ParticleEmitter& AddEmitter(Node& parent, ParticleSettings settings, int order,
                            Vec2 position = {0, 0}) {
  return parent.AddChild().SetPosition(position).Add<ParticleEmitter>(std::move(settings), order);
}

hitParticle& BuildBurst(Node& parent, ParticleSettings stones, Vec2 position) {
  Node& node = parent.AddChild("burst").SetActive(false);
  auto& burst = node.Add<hitParticle>();
  // Behind the player, whose face they would hide at every hit.
  burst.thisParticle = AddEmitter(node, std::move(stones), kDebris + 1, position);
  burst.thisParticle->SetColor(kFreshlyBroken);
  burst.tinted = {burst.thisParticle};
  return burst;
}

hitParticle& BuildPlainDamage(Node& parent) { return BuildBurst(parent, Chips(3), {0, 0}); }
hitParticle& BuildPlainDestroy(Node& parent) { return BuildBurst(parent, Rubble(5), kBlockCentre); }

hitParticle& BuildRichDamage(Node& parent) {
  hitParticle& burst = BuildBurst(parent, Chips(6), {0, 0});
  Node& node = burst.thisParticle->GetNode();
  burst.tinted.emplace_back(AddEmitter(node, Dust(2, 0.2f, 0.45f), kDebris));
  AddEmitter(node, Flash("fx/hit", 0.55f, 0.12f, kit::kPaper), kEffect + 2);
  return burst;
}

hitParticle& BuildRichDestroy(Node& parent) {
  hitParticle& burst = BuildBurst(parent, Rubble(11), kBlockCentre);
  Node& node = burst.thisParticle->GetNode();
  burst.tinted.emplace_back(AddEmitter(node, Dust(5, 0.35f, 0.8f), kDebris));
  return burst;
}

criticalParticle& BuildCritical(Node& parent) {
  Node& node = parent.AddChild("critical").SetActive(false);
  auto& burst = node.Add<criticalParticle>();
  burst.thisParticle =
      node.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("fx/star_inked")},
                                                 .bursts = {{0, 6}},
                                                 .lifetime = {0.36f, 0.48f},
                                                 .size = {0.24f, 0.38f},
                                                 .color = {kit::kGold, Color::Hex(0xffef9a)},
                                                 .speed = {6, 9},
                                                 .spread = 220,
                                                 .spin = {-360, 360},
                                                 .drag = 5,
                                                 .sizeOverLife = ShrinkLate(),
                                                 .alphaOverLife = Opaque()},
                                kEffect + 4);
  AddEmitter(node, Flash("fx/hit", 1.35f, 0.18f, Color::Hex(0xffe680)), kDebris + 2);
  AddEmitter(node, Flash("fx/ring", 1.3f, 0.22f, kit::kPaper), kDebris + 2);
  return burst;
}

blockHpBar& BuildHpBar(Node& parent) {
  constexpr Vec2 kPlace{0, -0.37f};
  constexpr Vec2 kFill{blockHpBar::kFullWidth, 0.1f};
  Node& node = parent.AddChild("hp_bar").SetActive(false);
  auto& bar = node.Add<blockHpBar>();
  AddWorldSprite(node, "ui/rounded_small", kGauge, kPlace)
      .SetSize(kFill + 0.07f)
      .SetColor(kit::kInk);
  bar.fillBar = AddWorldSprite(node, "ui/rounded_small", kGauge + 1, kPlace).SetSize(kFill);
  bar.fillBar->SetColor(Color::Hex(0xff7a4d));
  return bar;
}

Template<damageText> NumberTemplate(float size, Color color, int order) {
  return [=](Node& parent) -> damageText& {
    Node& node = parent.AddChild("number").SetActive(false);
    auto& number = node.Add<damageText>();
    number.text = node.AddChild("text").Add<Label>();
    number.text->SetFontSize(size).SetFontMaterial("raised").SetColor(color).SetSortingOrder(order);
    return number;
  };
}

cratePiece& BuildCratePiece(Node& parent) {
  Node& node = parent.AddChild("crate_piece").SetActive(false);
  auto& piece = node.Add<cratePiece>();
  piece.sRenderer = node.Add<SpriteRenderer>(Sprite(), kLoosePiece);
  piece.body = node.Add<Body>();
  return piece;
}

}  // namespace

void BuildHitFeedback(Node& parent) {
  auto& bursts = parent.AddChild("hit_particles").Add<BlockHitParticleCreator>();
  bursts.damageNormal = BuildPlainDamage;
  bursts.destroyNormal = BuildPlainDestroy;
  bursts.damageRich = BuildRichDamage;
  bursts.destroyRich = BuildRichDestroy;

  auto& numbers = parent.AddChild("damage_texts").Add<BlockDamageTextCreator>();
  numbers.normalTemplate = NumberTemplate(60, kWhite, kText);
  numbers.criticalTemplate = NumberTemplate(82, Color::Hex(0xffd23c), kText + 1);
  numbers.healTemplate = NumberTemplate(64, Color::Hex(0x8cf09c), kText);

  parent.AddChild("critical_particles").Add<CriticalParticleCreator>().particleTemplate =
      BuildCritical;
  parent.AddChild("hp_bars").Add<BlockHpBarCreator>().barTemplate = BuildHpBar;
  parent.AddChild("crate_pieces").Add<cratePieceCreator>().pieceTemplate = BuildCratePiece;
}

}  // namespace game
