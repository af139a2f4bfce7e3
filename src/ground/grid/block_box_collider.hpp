#pragma once

#include "core/scene/object_pool.hpp"
#include "core/scene/scene_entity.hpp"

namespace engine {
class Body;
}

namespace game {

/// A physics box of one cell, lent to a block that faces an open cell so that debris lands on it.
class blockBoxCollider : public Component, public IObjectPoolElement {
 public:
  Ref<Body> collider;

  void SetCollider(Cell pos);
  void Deactivate();

  void InitSet() override {}
};

class blockBoxColliderCreator : public SceneEntity<blockBoxColliderCreator> {
 public:
  Ref<Node> parent;
  Template<blockBoxCollider> colliderTemplate;

  blockBoxCollider& SetCollider(Cell pos);
  void DeactivateAllColliders();

  void OnCreate() override;

 private:
  ObjectPool<blockBoxCollider> objectPool_;
};

}  // namespace game
