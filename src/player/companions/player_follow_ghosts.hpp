#pragma once

#include <vector>

#include "core/data/ranks.hpp"
#include "core/scene/scene_entity.hpp"

namespace game {

/// One ghost of the line behind the player.
class followGhost final : public Component {
 public:
  /// Starts on the player, with a pace and an offset of its own.
  void InitSet(GhostRank rank, Node& playerTM);
  Vec2 TargetPos() const;

  void OnLateUpdate() override;

  /// The place in the line; 0 is the ghost that will be used next.
  int ghostIndex = 0;
  Ref<SpriteRenderer> sRenderer;

 private:
  float speedMulti() const;

  Ref<Node> playerTM_;
  float speedMultiDefault_ = 1;
  Vec2 posDif_{0, 0};
};

/// Keeps one follower for each ghost of the queue, in its order. Its node must not move.
class playerFollowGhosts final : public SceneEntity<playerFollowGhosts> {
 public:
  void InitSet();

  /// Where the lead ghost is; the player's place when there is none.
  Vec2 GetUseGhostPos() const;
  void ForceSetGhostsPos();
  void PlusGhostsPos(Vec2 offset);

  Template<followGhost> ghostTemplate;
  Ref<Node> playerTM;

 private:
  void CreateGhost(int index);
  void SetGhostIndexs();
  void OnAddGhost();
  void OnUseGhost();
  void OnRemoveAllGhost();
  void OnSwapPos();

  std::vector<Ref<followGhost>> followGhosts_;
};

}  // namespace game
