#pragma once

#include <vector>

#include "core/scene/scene_entity.hpp"

namespace engine {
class Animator;
}

namespace game {

/// The haniwa of one slot, trailing behind the player at the pace of its parts.
class petHaniwa final : public Component {
 public:
  void InitSet(int slotIndex, Node& playerTM);
  /// Takes its looks and its pace from the slot, and hides when that is empty.
  void SetStats();
  Vec2 TargetPos() const;

  void OnLateUpdate() override;

  Ref<SpriteRenderer> headSRendrer;
  Ref<SpriteRenderer> bodySRenderer;
  Ref<Animator> animator;
  float baseSpeed = 3;

 private:
  int slotIndex_ = 0;
  Ref<Node> playerTM_;
  float speedMulti_ = 1;
};

/// Its children are the pets, one for each haniwa slot. Its node must not move.
class playerPetHaniwas final : public SceneEntity<playerPetHaniwas> {
 public:
  /// Call whenever the equipped haniwa may have changed.
  void SetHaniwas();
  void ForceSetHaniwasPos();
  void PlusHaniwasPos(Vec2 offset);

  void OnCreate() override;
  void OnFirstFrame() override { SetHaniwas(); }

  Ref<Node> playerTM;

 private:
  std::vector<Ref<petHaniwa>> petHaniwas_;
};

}  // namespace game
