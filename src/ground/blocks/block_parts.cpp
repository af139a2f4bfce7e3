/*
 * Builds the pieces that several blocks have in common: blank pictures, glows, the enchant demand
 * plate and the healing parts. Each helper hangs new nodes under the one it is given and returns
 * the component or fills in the block's fields. Parts meant to appear later start inactive or at
 * scale 0, for the block's own code to bring out.
 */
#include "ground/blocks/block_parts.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/text/label.hpp"
#include "ground/blocks/block_heal_block.hpp"
#include "ground/blocks/enchant_demand.hpp"

namespace game {
namespace {

using namespace world_order;

/// Motes drawn into the block from all around.
ParticleEmitter& BuildHealMotes(Node& block) {
  // The negative speed turns the outward direction round. A mote starts 1 to 1.3 from the centre
  // and covers 1.2 * 0.85 = 1.02 in its life, so it fades out near the middle.
  return block.AddChild("motes").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/plus"), Sprite::Load("fx/dot")},
                       .loop = true,
                       .radius = 1.3f,
                       .innerRadius = 1,
                       .lifetime = 0.85f,
                       .size = {0.14f, 0.26f},
                       .speed = -1.2f,
                       .outward = true,
                       .alphaOverLife = {{{0, 0}, {0.25f, 1}, {0.8f, 1}, {1, 0}}}},
      kEffect);
}

}  // namespace

SpriteRenderer& AddBlank(Node& parent, int order, Vec2 position) {
  return parent.AddChild().SetPosition(position).Add<SpriteRenderer>(Sprite(), order);
}

ParticleEmitter& AddGlow(Node& block, ParticleSettings settings) {
  // Overrides whatever the caller passed, so activating the node is enough to start the glow.
  settings.playOnEnable = settings.loop = true;
  return block.AddChild("glow").SetActive(false).Add<ParticleEmitter>(std::move(settings), kGlow);
}

EnchantDemand& AddEnchantDemand(Node& block, Vec2 position) {
  constexpr float kIcon = 0.5f;
  constexpr float kMargin = 0.14f;
  Node& node = block.AddChild("demand").SetPosition(position).SetScale(0).SetActive(false);
  SpriteRenderer& plate = AddWorldSprite(node, "ui/plate_dark", kText - 3);
  SpriteRenderer& icon = AddBlank(node, kText - 2);
  // Sits half an icon to the right, which leaves room for the icon and keeps the pair centred on
  // the plate.
  Label& name = node.AddChild("name").SetPosition({kIcon / 2, 0}).Add<Label>();
  name.SetFontSize(42).SetFontMaterial("outlined").SetSortingOrder(kText - 1);

  auto& demand = node.Add<EnchantDemand>();
  // The captured references point to children of the same node that holds the demand. For a name
  // 1.36 units wide, width is 1.5: the icon goes to x = -0.75 and the plate becomes 2.28 by 0.64.
  demand.write = [&plate, &icon, &name](const EnchantData& enchant) {
    const float width =
        name.SetText(enchant.GetLocString_Name()).PreferredSize().x / kPixelsPerWorldUnit + kMargin;
    icon.SetSprite(enchant.iconSprite)
        .SetSize({kIcon, kIcon})
        .GetNode()
        .SetPosition({-width / 2, 0});
    plate.SetSize({width + kIcon + 2 * kMargin, kIcon + kMargin});
  };
  return demand;
}

void AddHealParts(block_healBlock& block, Sprite ruinSprite) {
  Node& model = block.model();
  block.ruinSprite = std::move(ruinSprite);
  block.animObParent = model;
  block.animOb = AddWorldSprite(model, "blocks/heal_fill", kBlockDetail);
  block.animOb->SetAlpha(0.65f).GetNode().SetScale(0);
  block.markSRenderer = AddWorldSprite(model, "blocks/heal_mark", kBlockDetail + 1);
  block.trimSRenderer = AddBlank(model, kBlockDetail + 2);
  // Stores the builder function itself, so no motes are made here.
  block.healParticleTemplate = BuildHealMotes;
}

}  // namespace game
