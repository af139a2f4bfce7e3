/*
 * Assembles the node trees of the ruin blocks and fills in the references, sprites, sounds and
 * colours that their classes use. A builder adds the block under the parent, hangs renderers on
 * its model or node, and returns it by its base type. What depends on the cell is left out here
 * and chosen later in the block's Set. Parts that an animation reveals start at scale 0, inactive
 * or transparent, to match that animation's first step.
 */
#include "ground/ruin/ruin_blocks_scene.hpp"

#include "engine/render/particles/particle_emitter.hpp"
#include "engine/text/label.hpp"
#include "ground/blocks/block_parts.hpp"
#include "ground/blocks/enchant_demand.hpp"
#include "ground/ruin/block_altar.hpp"
#include "ground/ruin/block_artifact.hpp"
#include "ground/ruin/block_artifact_room.hpp"
#include "ground/ruin/block_get_ghost.hpp"
#include "ground/ruin/block_ghost.hpp"
#include "ground/ruin/block_grave.hpp"
#include "ground/ruin/block_mummy.hpp"
#include "ground/ruin/block_ruin_pot.hpp"
#include "ground/tuning/cracks_data.hpp"

namespace game {
namespace {

using namespace world_order;

constexpr Color kGreyStone = Color::Hex(0x647882);

// Shared by the box and the room roof, which differ in sprite, colour and cracks. T must have
// crackSRen, lightCrack, deepCrack and blockColor. The cracks are taken by value, so moving them
// leaves the shared CracksData untouched.
template <class T>
T& AddStonework(Node& parent, std::string_view sprite, Color color, Sprite lightCrack,
                Sprite deepCrack) {
  T& block = AddBlock<T>(parent, sprite);
  block.crackSRen = AddBlank(block.model());
  block.lightCrack = std::move(lightCrack);
  block.deepCrack = std::move(deepCrack);
  block.blockColor = color;
  return block;
}

// Handed to blockGetGhostCreator as its template, so BuildGhostFlights itself makes no ghost.
blockGetGhostAnim& BuildFlyingGhost(Node& parent) {
  Node& node = parent.AddChild("ghost");
  auto& ghost = node.Add<blockGetGhostAnim>();
  ghost.sRenderer = AddBlank(node, kDrop);
  ghost.sRenderer->GetNode().SetScale(0.6f);
  return ghost;
}

}  // namespace

// No sprite is named, since Set picks one by pot type. The crack renderer stays blank until
// ShowDamage gives it a sprite.
GroundBlockBase& BuildRuinPot(Node& parent) {
  auto& pot = AddBlock<block_ruinPot>(parent);
  pot.crackSRen = AddBlank(pot.model());
  pot.curseDebrisColor = Color::Hex(0x8c3250);
  pot.holyDebrisColor = Color::Hex(0xffdc50);
  return pot;
}

GroundBlockBase& BuildRuinBox(Node& parent) {
  const CracksData& cracks = CracksData::Entity();
  return AddStonework<block_ruinBox>(parent, "ruin/box", Color::Hex(0xb17254), cracks.ruinBox0,
                                     cracks.ruinBox1);
}

GroundBlockBase& BuildRoomRoof(Node& parent) {
  const CracksData& cracks = CracksData::Entity();
  return AddStonework<block_artifactRoomOpen>(parent, "ruin/room_roof", Color::Hex(0x3fb0a0),
                                              cracks.artifactRoomOpen0, cracks.artifactRoomOpen1);
}

GroundBlockBase& BuildRoomWall(Node& parent) {
  auto& wall = AddBlock<block_artifactRoom>(parent, "ruin/room_wall");
  // Runs after AddBlock because it takes the sprite that the wall's model received there.
  AddHealParts(wall, wall.modelSRenderer().GetSprite());
  return wall;
}

GroundBlockBase& BuildArtifact(Node& parent) {
  auto& artifact = AddBlock<block_artifact>(parent);
  artifact.ghostSRen = AddBlank(artifact.model(), kBlockOverlay, {0, -0.24f});
  // At scale 0 the ghost does not show until something raises it.
  artifact.ghostSRen->GetNode().SetScale(0);
  artifact.headSRen = AddBlank(artifact.model(), kBlockDetail, {0, 0.2f});
  artifact.headSRen->GetNode().SetScale(0.62f);
  artifact.wakeSound = AudioClip::Load("effects/artifact_wake");
  artifact.warpSound = AudioClip::Load("effects/warp");
  return artifact;
}

GroundBlockBase& BuildGhost(Node& parent) {
  auto& ghost = AddBlock<block_ghost>(parent);
  // Hangs on the block's node, not on the model, so the model's bobbing does not carry the emitter
  // along. Set fills in the sprite by rank and SetShine the lifetime.
  ghost.particle =
      AddGlow(ghost.GetNode(), {.rate = 0.9f,
                                .radius = 0.3f,
                                .size = {0.28f, 0.38f},
                                .color = kWhite.WithAlpha(0.65f),
                                .speed = {0.35f, 0.55f},
                                .outward = true,
                                .rotation = {-15, 15},
                                .alphaOverLife = {{{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}}}});
  return ghost;
}

GroundBlockBase& BuildGrave(Node& parent) {
  auto& grave = AddBlock<block_grave>(parent, "ruin/grave");
  // The spirit needs two nodes: GhostAnim moves and scales this one, while the turn, shake and
  // fade act on the sprite below it, whose scale of 1.3 is left alone.
  grave.ghostTM = grave.GetNode().AddChild("spirit");
  grave.ghostSRenderer = AddBlank(*grave.ghostTM, kGlow);
  grave.ghostSRenderer->GetNode().SetScale(1.3f);
  grave.ghostAppear = AudioClip::Load("effects/get_out_ghost");
  grave.debrisColor = kGreyStone;
  return grave;
}

GroundBlockBase& BuildAltar(Node& parent) {
  auto& altar = AddBlock<block_altar>(parent, "ruin/altar");
  altar.altarMark = AddBlank(altar.model(), kBlockOverlay, {0, 0.25f});
  altar.markSprites = {Sprite::Load("ruin/altar_mark_normal"),
                       Sprite::Load("ruin/altar_mark_ghost"),
                       Sprite::Load("ruin/altar_mark_encha")};
  altar.markLockOpenSprite = Sprite::Load("ruin/altar_mark_open");
  altar.bigAltarSprite = Sprite::Load("ruin/altar_big");
  altar.enchaText = AddEnchantDemand(altar.GetNode(), {0, -0.8f});
  altar.markActiveSound = AudioClip::Load("effects/altar_mark");
  altar.debrisColor = kGreyStone;
  return altar;
}

GroundBlockBase& BuildCoffin(Node& parent) {
  auto& coffin = AddBlock<block_mummy>(parent, "ruin/coffin");
  AddWorldSprite(coffin.model(), "ruin/mummy", kBlockDetail);
  coffin.hinge = AddWorldSprite(coffin.model(), "ruin/coffin_lid", kBlockOverlay);
  coffin.lesserLidSprite = Sprite::Load("ruin/coffin_lid_silver");
  // Scale 0 and inactive fit the start of CurseLockAnim, which switches the node on, grows it to 1
  // and later shrinks it and switches it off.
  coffin.curseOb =
      coffin.GetNode().AddChild("curse").SetPosition({0, 0.6f}).SetScale(0).SetActive(false);
  AddWorldSprite(*coffin.curseOb, "ruin/curse_lock", kText - 2).GetNode().SetScale(1.1f);
  coffin.curseText = coffin.curseOb->AddChild("border").SetPosition({0, -0.68f}).Add<Label>();
  // Sorted one above the lock picture, so that the number lies over it. The zero alpha lets the
  // first fade start from nothing.
  coffin.curseText->SetFontSize(66)
      .SetFontMaterial("raised")
      .SetColor(Color::Hex(0xe6c4ff, 0))
      .SetSortingOrder(kText - 1);
  coffin.curseSound = AudioClip::Load("effects/curse");
  return coffin;
}

// Names no sprite: the coffin's pictures hang on the lower cell, and this one only forwards hits.
GroundBlockBase& BuildCoffinTop(Node& parent) { return AddBlock<block_mummyTransparent>(parent); }

void BuildGhostFlights(Node& parent) {
  parent.AddChild("ghost_flights").Add<blockGetGhostCreator>().ghostTemplate = BuildFlyingGhost;
}

}  // namespace game
