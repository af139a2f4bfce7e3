/*
 * Assembles the blocks of the ground from nodes, sprites and components, and lists their builders
 * in a table by block type. A builder creates the block through AddBlock, hangs extra parts under
 * its model or node, and stores references to them in the block's public fields, which the block's
 * own methods rely on later. Whatever depends on the cell, such as rank, colour or band, is left
 * for Set to fill in. BuildBlockEffects adds the effects that are shared by the whole ground.
 */
#include "ground/blocks/blocks_scene.hpp"

#include "core/data/common/common_data.hpp"
#include "core/kit/palette.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/text/label.hpp"
#include "ground/blocks/block_amulet_statue.hpp"
#include "ground/blocks/block_crate.hpp"
#include "ground/blocks/block_dps_checker.hpp"
#include "ground/blocks/block_heal_block.hpp"
#include "ground/blocks/block_last_lock.hpp"
#include "ground/blocks/block_parts.hpp"
#include "ground/blocks/block_seal_ball.hpp"
#include "ground/blocks/block_treasure_box.hpp"
#include "ground/blocks/enchant_demand.hpp"
#include "ground/blocks/normal_block_scene.hpp"
#include "ground/blocks/plain_blocks.hpp"
#include "ground/drops/drops_scene.hpp"
#include "ground/feedback/feedback_scene.hpp"
#include "ground/props/props_scene.hpp"
#include "ground/ruin/ruin_blocks_scene.hpp"

namespace game {
namespace {

using namespace world_order;

GroundBlockBase& BuildBedrock(Node& parent) {
  return AddBlock<block_bedrock>(parent, "blocks/bedrock");
}

/// Only the developer tools place it, but a grid that holds it gets it like any other block.
GroundBlockBase& BuildTarget(Node& parent) {
  return AddBlock<block_dpsChecker>(parent, "blocks/target");
}

GroundBlockBase& BuildHealBlock(Node& parent) {
  auto& block = AddBlock<block_healBlock>(parent, "blocks/heal");
  AddHealParts(block, CommonData::Entity().healBlockRuin0);
  return block;
}

GroundBlockBase& BuildCrate(Node& parent) {
  auto& crate = AddBlock<block_crate>(parent, "blocks/crate");
  // Both pictures start empty. The mark lies on the detail layer and the cracks on the default
  // overlay layer.
  crate.markSRenderer = AddBlank(crate.model(), kBlockDetail);
  crate.crackSRen = AddBlank(crate.model());
  return crate;
}

GroundBlockBase& BuildTreasureBox(Node& parent) {
  // No sprite is named, because Set picks one by the rank in the cell.
  auto& box = AddBlock<block_treasureBox>(parent);
  box.lockOb = AddWorldSprite(box.model(), "blocks/box_lock", kBlockOverlay).GetNode();
  // The key's picture lies on its side; this node's down is the way that its bit points.
  box.keyOb =
      box.model().AddChild("key").SetPosition({0.22f, 0.12f}).SetRotation(-45).SetActive(false);
  // The picture's scale and turn sit on a child, so keyOb itself keeps scale 1 and its -45
  // degrees. Unlock shrinks keyOb and reads its rotation for the push.
  AddWorldSprite(*box.keyOb, "items/key", kBlockOverlay + 1)
      .GetNode()
      .SetScale(0.6f)
      .SetRotation(-90);
  // Stays inactive until AskForKey shows it; the wording is set once here and only its position,
  // scale and alpha change later.
  box.needKeyText = box.model().AddChild("need_key").SetActive(false).Add<Label>();
  box.needKeyText->SetText(LocString("Hud", "NeedKey"))
      .SetFontSize(42)
      .SetFontMaterial("raised")
      .SetColor(kit::kPaper)
      .SetSortingOrder(world_order::kText);
  return box;
}

// Lays the shards out evenly on a circle of radius 0.22 around `centre`, each turned to its own
// angle: the second stands at about 51 degrees. SealBallPieceAnim treats every child of the group
// as a shard, so nothing else may be added under it.
Node& BuildSealShards(Node& block, Vec2 centre) {
  constexpr int kShardCount = 7;
  const std::vector<Sprite> shards = Sprite::LoadFrames("blocks/seal_piece");
  Node& group = block.AddChild("shards").SetActive(false);
  // Left blank for the stand: SealBallPieceAnim requires a renderer on the group itself and gives
  // it the stand's current sprite.
  group.Add<SpriteRenderer>(Sprite(), kBlock);
  for (int i = 0; i < kShardCount; ++i) {
    const float angle = 360.f * static_cast<float>(i) / kShardCount;
    Node& shard =
        group.AddChild().SetPosition(centre + Rotated({0.22f, 0}, angle)).SetRotation(angle);
    // Frames repeat when there are fewer than seven: with 3 of them, shard 3 uses frame 0 again.
    // At least one frame has to load, or the remainder divides by zero.
    shard.Add<SpriteRenderer>(shards[i % shards.size()], kLoosePiece);
    // Required by SealBallPieceAnim, which gives each shard an impulse.
    shard.Add<Body>(BodySettings{.box = {0.16f, 0.16f}, .mass = 0.3f});
  }
  return group;
}

GroundBlockBase& BuildSealBall(Node& parent) {
  // The stand is drawn above both the ball and its cracks, so it covers the ball's lower edge
  // where they overlap.
  auto& seal = AddBlock<block_sealBallStage>(parent, "blocks/seal_stand", kBlockOverlay + 1);
  seal.ballTM = seal.model().AddChild("ball");
  seal.ballSRen = AddWorldSprite(*seal.ballTM, "blocks/seal_ball", kBlock);
  // Hangs under ballTM rather than the model, so the cracks shake along with the ball.
  seal.crackSRen = AddBlank(*seal.ballTM);
  // Colour and lifetime are not given here; Set and SetShine write them into the emitter's
  // settings.
  seal.particle =
      AddGlow(seal.GetNode(), {.sprites = {Sprite::Load("fx/twinkle"), Sprite::Load("fx/dot")},
                               .rate = 7,
                               .radius = 0.3f,
                               .size = {0.14f, 0.3f},
                               .speed = {0.45f, 0.9f},
                               .outward = true,
                               .alphaOverLife = {{{0, 0}, {0.1f, 1}, {0.7f, 1}, {1, 0}}}});
  // The shards hang under the block's node, not the model, as one group that can be moved out when
  // the ball breaks.
  seal.pieceParent = BuildSealShards(seal.GetNode(), {0, 0.08f});
  return seal;
}

GroundBlockBase& BuildLastLock(Node& parent) {
  auto& lock = AddBlock<block_lastLockBlock>(parent, "blocks/lock");
  Node& node = lock.GetNode();
  // The armour is a component on the block's own node, and its pictures hang there too, apart from
  // the model. RemoveArmor can therefore slide and fade the armour while the block stays put.
  auto& armor = node.Add<lastLockBlockArmor>();
  armor.armorSRenderer = AddWorldSprite(node, "blocks/lock_armor", kBlockOverlay);
  armor.lockSRenderer = AddWorldSprite(node, "blocks/padlock", kBlockOverlay + 1);
  // Used only at the two ends of the row; locks between them keep the sprite loaded above.
  armor.armorSpriteL = Sprite::Load("blocks/lock_armor_left");
  armor.armorSpriteR = Sprite::Load("blocks/lock_armor_right");
  armor.enchaText = AddEnchantDemand(node, {0, -0.75f});
  // The block reaches its armour only through this field, already in Set, so it must be filled in
  // before the block is placed.
  lock.lastLockBlockArmor = armor;
  return lock;
}

// Loads the normal, ruin and gold looks together and applies none of them, as the pedestal and the
// amulet start without a picture.
GroundBlockBase& BuildStatue(Node& parent) {
  auto& statue = AddBlock<block_amuletStatue>(parent);
  statue.floatTM = statue.model().AddChild("float").SetPosition({0, 0.16f});
  statue.amuletSRen = AddBlank(*statue.floatTM, kBlockOverlay);
  // Scales the amulet's own node, which leaves floatTM at full size for whatever moves it.
  statue.amuletSRen->GetNode().SetScale(0.55f);
  statue.stageNormalSprites = Sprite::LoadFrames("blocks/pedestal");
  statue.stageRuinSprites = Sprite::LoadFrames("blocks/pedestal_ruin");
  statue.stageAllGoldSprite = Sprite::Load("blocks/pedestal_gold");
  statue.normalMat = Material::Gradient(Color::Hex(0xeef0f6), Color::Hex(0x9aa0b4));
  statue.ruinMat = Material::Gradient(Color::Hex(0xf0c9a0), Color::Hex(0xb87850));
  statue.goldMat = Material::Gradient(Color::Hex(0xfff6a0), Color::Hex(0xffae1a));
  statue.normalDebrisColor = {0.45f, 0.45f, 0.45f, 1};
  statue.ruinDebrisColor = {0.83f, 0.52f, 0.05f, 1};
  statue.goldAmuletDestroySound = AudioClip::Load("effects/gold_break");
  statue.particle =
      AddGlow(statue.GetNode(), {.sprites = {Sprite::Load("fx/twinkle")},
                                 .lifetime = {1.8f, 2.6f},
                                 .size = {0.45f, 0.65f},
                                 .color = {Color::Hex(0xfff6c0), Color::Hex(0xffd24a)},
                                 .spin = {-40, 40},
                                 .sizeOverLife = {{{0, 0}, {0.25f, 0.65f}, {1, 0}}}});
  return statue;
}

}  // namespace

// Stores functions, not blocks, so nothing is built until an entry is called with a parent node. A
// new block type needs its own line here, or its entry keeps the default value.
BlockTemplates MakeBlockTemplates() {
  BlockTemplates templates;
  // Returns a reference into the table, so that the assignments below write to it; the enum's
  // value is the index, which means the table must be as long as the largest value used.
  const auto of = [&](BlockType type) -> auto& { return templates[static_cast<size_t>(type)]; };
  of(BlockType::NormalBlock) = BuildNormalBlock;
  of(BlockType::HealBlock) = BuildHealBlock;
  of(BlockType::Crate) = BuildCrate;
  of(BlockType::TreasureBox) = BuildTreasureBox;
  of(BlockType::SealBallStage) = BuildSealBall;
  of(BlockType::BedRock) = BuildBedrock;
  of(BlockType::LastLockBlock) = BuildLastLock;
  of(BlockType::RuinPot) = BuildRuinPot;
  of(BlockType::Artifact) = BuildArtifact;
  of(BlockType::Ghost) = BuildGhost;
  of(BlockType::Mummy) = BuildCoffin;
  of(BlockType::MummyTransparent) = BuildCoffinTop;
  of(BlockType::ArtifactRoom) = BuildRoomWall;
  of(BlockType::ArtifactRoomOpen) = BuildRoomRoof;
  of(BlockType::DPSChecker) = BuildTarget;
  of(BlockType::Grave) = BuildGrave;
  of(BlockType::Altar) = BuildAltar;
  of(BlockType::RuinBox) = BuildRuinBox;
  of(BlockType::AmuletStatue) = BuildStatue;
  return templates;
}

// Puts the effects under a single child of the ground, so they are made once per ground and not
// once per block.
void BuildBlockEffects(Node& ground) {
  Node& effects = ground.AddChild("effects");
  effects.Add<ShiningBlockWaker>();
  BuildHitFeedback(effects);
  BuildDrops(effects);
  BuildBombsAndTorches(effects);
  BuildGhostFlights(effects);
}

}  // namespace game
