#pragma once

#include "core/scene/object_pool.hpp"
#include "core/scene/scene_entity.hpp"

namespace game {

/// The gauge on a damaged block, which keeps it until it calls `EndUse`.
class blockHpBar final : public Component, public IObjectPoolElement {
 public:
  static constexpr float kFullWidth = 0.9f;

  Ref<SpriteRenderer> fillBar;

  void Set(Cell pos);
  void SetHp(int hp, int maxHp);
  void EndUse();

  void InitSet() override {}
};

class BlockHpBarCreator final : public SceneEntity<BlockHpBarCreator> {
 public:
  Template<blockHpBar> barTemplate;

  static blockHpBar& GetHpBar(Cell pos);
  void DestroyAllBar();

  void OnCreate() override;

 private:
  ObjectPool<blockHpBar> objectPool_;
};

}  // namespace game
