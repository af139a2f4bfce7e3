/*
 * Builds the node tree of the ground and wires its parts together. Each helper adds a component
 * and fills in the references it needs, and `BuildGround` hands back the manager that later drives
 * the loading.
 */
#include "ground/ground_scene.hpp"

#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "ground/blocks/blocks_scene.hpp"
#include "ground/generation/ground_creators.hpp"
#include "ground/grid/block_box_collider.hpp"
#include "ground/grid/ground_manager.hpp"
#include "ground/light/darkness_view.hpp"
#include "ground/light/ground_shadows.hpp"
#include "ground/light/shine_manager.hpp"
#include "ground/scenery/scenery_scene.hpp"
#include "ground/world_order.hpp"
#include "state/ground/stage_manager.hpp"

namespace game {
namespace {

constexpr Color kDarkness = Color::Hex(0x150e12);

// Starts disabled, so a box waiting in the pool catches nothing until `SetCollider` places and
// enables it.
blockBoxCollider& BuildCollider(Node& parent) {
  Node& node = parent.AddChild();
  auto& box = node.Add<blockBoxCollider>();
  box.collider = node.Add<Body>(BodySettings{.isStatic = true, .box = {1, 1}});
  box.collider->SetEnabled(false);
  return box;
}

void BuildColliders(Node& ground) {
  auto& colliders = ground.Add<blockBoxColliderCreator>();
  // The creator's `OnCreate` builds its pool from these two fields, so both must be set before it
  // runs.
  colliders.parent = ground.AddChild("colliders");
  colliders.colliderTemplate = BuildCollider;
}

GroundBlocks& BuildBlocks(Node& ground) {
  auto& blocks = ground.Add<GroundBlocks>();
  blocks.parent = ground.AddChild("blocks");
  blocks.templates = MakeBlockTemplates();
  return blocks;
}

GroundShadows& BuildDarkness(Node& ground) {
  Node& node = ground.AddChild("darkness");
  auto& shadows = node.Add<GroundShadows>();
  auto& view = node.Add<DarknessView>();
  view.groundShadows = shadows;
  view.SetColor(kDarkness).SetSortingOrder(world_order::kDarkness);
  // The darkness is painted no lower than the field's last row; below that, the background carries
  // on in the same colour.
  View::SetBackground(kDarkness);
  return shadows;
}

}  // namespace

GroundManager& BuildGround(Node& world) {
  *StageManager::blockInfoCreator = GenerateGround;
  BuildScenery(world);

  Node& ground = world.AddChild("ground");
  ground.Add<shineManager>();
  BuildColliders(ground);
  BuildBlockEffects(ground);
  auto& manager = ground.Add<GroundManager>();
  // `CreateGroundEntity` uses both references without a check, so they must be in place before
  // `InitSet` loads the first layers.
  manager.groundBlocks = BuildBlocks(ground);
  manager.groundShadows = BuildDarkness(ground);
  return manager;
}

}  // namespace game
