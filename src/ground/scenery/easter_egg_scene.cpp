/*
 * Builds the tree, its heart, leaves and sign, and scripts the animation that ties them together.
 * The animator waits in its idle state until the "anim" trigger, then runs one timed state whose
 * actions call the methods of easterEggAnim. The manager is given the tree and the sign, which
 * starts inactive.
 */
#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/tween/animator/animator.hpp"
#include "ground/scenery/easter_egg.hpp"
#include "ground/scenery/scenery_scene.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "state/ground/ground_array.hpp"

namespace game {
namespace {

constexpr Vec2 kTreeFoot{EDGEPOS_LEFT - 2.4f, -0.5f};
constexpr Vec2 kSignFoot{EDGEPOS_LEFT - 1.2f, -0.5f};
// Relative to the tree's node, whereas the two feet above are places in the group.
constexpr Vec2 kCrown{0, 1.6f};

ParticleSettings FallingLeaves() {
  return {.sprites = {Sprite::Load("fx/leaf")},
          .bursts = {{0, 40}},
          .radius = 0.8f,
          .lifetime = {0.9f, 1.6f},
          .size = {0.2f, 0.34f},
          .color = {Color::Hex(0x37844a), Color::Hex(0x8fd06a)},
          .speed = {1, 3},
          .rotation = {0, 360},
          .spin = {-200, 200},
          .gravity = {0, -2.5f},
          .drag = 1.5f};
}

void Animate(easterEggAnim& egg) {
  const auto sound = [](const char* name) -> Action {
    // The clip is loaded while the states are being built and kept in the action, so playing it
    // needs no load.
    return [clip = AudioClip::Load(name)] { SoundManager::PlayOneShot(clip); };
  };
  egg.animator->AddState("idle").On("anim", "bloom");
  // The swings widen and come to rest at 1.2 s, when the leaves burst; the trees swap 0.05 s later
  // among them, and the heart starts at 2.1 s, within the state's 2.2 s. The actions hold egg by
  // reference, so it must live as long as the animator.
  egg.animator->AddState("bloom", 2.2f)
      .Rotation(egg.preTree,
                {{0, 0}, {0.15f, 4}, {0.35f, -4}, {0.55f, 7}, {0.75f, -7}, {0.95f, 11}, {1.2f, 0}})
      .At(0.1f, sound("effects/dig_leaf"))
      .At(0.6f, sound("effects/dig_leaf"))
      .At(1.2f, sound("effects/break_leaf"))
      .At(1.2f, [&egg] { egg.PlayTreeParticle(); })
      .At(1.25f, [&egg] { egg.SetTreeRot(); })
      .At(2.1f, [&egg] { egg.ActivateHeart(); });
}

}  // namespace

Node& BuildEasterEgg(Node& parent) {
  Node& group = parent.AddChild("easter_egg");
  Node& tree = group.AddChild("tree").SetPosition(kTreeFoot);
  auto& egg = tree.Add<easterEggAnim>();
  egg.animator = tree.Add<Animator>();
  egg.preTree = AddWorldSprite(tree, "scenery/egg_tree_before", world_order::kScenery).GetNode();
  egg.afterTree = AddWorldSprite(tree, "scenery/egg_tree_after", world_order::kScenery)
                      .GetNode()
                      .SetActive(false);
  egg.heartOb =
      AddWorldSprite(tree, "scenery/egg_heart", world_order::kEffect, kCrown).GetNode().SetScale(0);
  egg.treeParticle = tree.AddChild("leaves").SetPosition(kCrown).Add<ParticleEmitter>(
      FallingLeaves(), world_order::kEffect);
  egg.getHeartSound = AudioClip::Load("effects/heart");
  egg.wakeUpSound = AudioClip::Load("effects/wake_up");
  // Has to follow the assignments above, since it uses egg.animator and egg.preTree at once.
  Animate(egg);

  // The manager stays outside the group, which is hidden in the ruin.
  auto& manager = parent.Add<easterEggManager>();
  manager.easterEggAnim = egg;
  manager.woodSign = AddWorldSprite(group, "scenery/egg_sign", world_order::kScenery + 1, kSignFoot)
                         .GetNode()
                         .SetActive(false);
  return group;
}

}  // namespace game
