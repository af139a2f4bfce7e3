/*
 * Builds the nodes that `depthRewardToOreTree` animates and hands them over together with the
 * sounds, the sign, the tree and the player's controls. Everything visible hangs under one hidden
 * child, which the component shows when its scene begins. Positions are relative to an origin
 * slightly above the tree's ground line, and the start values set here are the ones from which the
 * tweens set out.
 */
#include "workshop/ore_tree/unlock/unlock_scene.hpp"

#include "core/kit/palette.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/hud/equip/current_equip_display.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/stats/player_equip_info.hpp"
#include "workshop/ore_tree/looks/look_parts.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"
#include "workshop/ore_tree/unlock/depth_reward_to_ore_tree.hpp"

namespace game {
namespace {

// The sign, seed and sparkle are drawn at this order, the sprout's trunk and leaves at 1 and 2
// above it, and the splinters at 3, in front of all of them.
constexpr int kOrder = world_order::kBuilding + 1;

/// The scene's origin lies so far above the ground line; the seed comes to rest on it.
constexpr float kOriginHeight = 0.22f;
/// The sign turns about its middle, so far above its foot.
constexpr float kSignMiddle = 1.1f;

// All 22 pieces leave at once when `Play` is called at the seed's landing. One thrown straight up
// at 7 loses 12 a second and turns after about 0.58 s, so even the shortest lifetime of 0.7 s
// shows it falling again.
ParticleEmitter& AddSplinters(Node& parent) {
  return parent.AddChild("splinters")
      .Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("blocks/crate_piece_0"),
                                                         Sprite::Load("blocks/crate_piece_1"),
                                                         Sprite::Load("fx/smoke_0")},
                                             .bursts = {{0, 22}},
                                             .radius = 0.3f,
                                             .lifetime = {0.7f, 1.2f},
                                             .size = {0.25f, 0.5f},
                                             .color = {kit::kPaper, kWhite},
                                             .speed = {3, 7},
                                             .spread = 130,
                                             .spin = {-400, 400},
                                             .gravity = {0, -12}},
                            kOrder + 3);
}

/// It starts out sunk behind the top row of blocks and ends up where the youngest tree stands.
Node& AddSprout(Node& parent, oreTreeLookLeafColor& color) {
  // Cancels the sprout's final height. `PlayUnlock` raises the node to 0.28, which puts the foot
  // at 0.28 - 0.28 - 0.22 = -0.22 below the origin, and that is the ground line.
  constexpr Vec2 kFoot{0, -0.28f - kOriginHeight};
  Node& sprout = parent.AddChild("sprout").SetPosition({0, -1.15f}).SetActive(false);
  AddWorldSprite(sprout, "ore_tree/trunk_0", kOrder + 1, kFoot);
  // Joins the renderers that the tree's own leaf colour looks after, so the sprout is tinted like
  // the tree that replaces it.
  color.leafSRens.emplace_back(AddWorldSprite(sprout, "ore_tree/leaves_0", kOrder + 2, kFoot));
  return sprout;
}

}  // namespace

// `tree` must already have its look and the look's leaf colour, because the sprout is registered
// there.
void BuildOreTreeUnlock(const HomeBase& home, const PlayerScene& field, Node& sign,
                        building_OreTree& tree) {
  Node& node = home.layers.world.AddChild("ore_tree_unlock");
  node.SetPosition(tree.GetNode().Position() + Vec2(0, kOriginHeight));
  auto& unlock = node.Add<depthRewardToOreTree>();
  unlock.building_DepthReward = sign;
  unlock.building_OreTree = tree;
  unlock.buildingManager = home.buildings;
  unlock.playerArrowInput = field.arrows;
  unlock.currentEquipDisplay = field.equip.currentEquipDisplay->GetNode();

  // The component sits on `node`, which stays active, and only this child is hidden. Hiding `node`
  // itself would also put the component to sleep, and it has to wait for the player.
  Node& scene = node.AddChild("scene").SetActive(false);
  unlock.animOb = scene;
  // Twice the size, for the sign to be thrown well clear of the ground.
  Node& flight = scene.AddChild("flight").SetPosition({0, kSignMiddle - kOriginHeight}).SetScale(2);
  unlock.signOb = flight.AddChild("sign");
  // The 0.5 undoes the doubled scale of `flight`, so the sign shows at its own size. The offset is
  // doubled too: 2 * 0.55 = 1.1, which puts the sign's foot on the ground line.
  AddWorldSprite(*unlock.signOb, "buildings/depth_reward", kOrder, {0, -kSignMiddle / 2})
      .GetNode()
      .SetScale(0.5f);
  // Must match the last point of the sign's path in `PlayUnlock`. At scale 0 it can't be seen
  // until its beat.
  unlock.kiranOb = flight.AddChild("sparkle").SetPosition({0.45f, 1.7f}).SetScale(0);
  AddWorldSprite(*unlock.kiranOb, "ore_tree/sparkle", kOrder).GetNode().SetScale(0.4f);
  unlock.seedOb = AddWorldSprite(scene, "ore_tree/seed", kOrder).GetNode().SetScale(0.6f);
  unlock.leafOb = AddSprout(scene, *tree.oreTreeLook->oreTreeLookLeafColor);
  unlock.crushParticle = AddSplinters(scene);

  unlock.fallSound = AudioClip::Load("effects/fall_start");
  unlock.crushSound = AudioClip::Load("effects/crush");
  unlock.kiranSound = AudioClip::Load("effects/sparkle");
  unlock.leafSound = AudioClip::Load("effects/grow");
}

}  // namespace game
