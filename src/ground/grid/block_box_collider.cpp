#include "ground/grid/block_box_collider.hpp"

#include "engine/physics/body.hpp"

namespace game {
namespace {

/// A new game's street and first rows lend about 60; the pool grows, a few colliders a dig, from
/// there, and a dug ground's warp makes the rest it needs in the frame that loads its layers.
constexpr int kCollidersMadeInAdvance = 100;

}  // namespace

void blockBoxCollider::SetCollider(Cell pos) {
  GetNode().SetPosition(Vec2(pos));
  collider->SetEnabled(true);
  SetUsable(false);
}

void blockBoxCollider::Deactivate() {
  collider->SetEnabled(false);
  SetUsable(true);
}

void blockBoxColliderCreator::OnCreate() {
  SceneEntity::OnCreate();
  objectPool_ = ObjectPool(colliderTemplate, *parent, kCollidersMadeInAdvance);
}

blockBoxCollider& blockBoxColliderCreator::SetCollider(Cell pos) {
  blockBoxCollider& collider = objectPool_.GetEntity();
  collider.SetCollider(pos);
  return collider;
}

void blockBoxColliderCreator::DeactivateAllColliders() {
  for (const auto& collider : objectPool_.EntityList()) {
    if (!collider->Usable()) collider->Deactivate();
  }
}

}  // namespace game
