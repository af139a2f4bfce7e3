#pragma once

#include <functional>

#include "core/data/ranks.hpp"
#include "core/scene/scene_entity.hpp"

namespace game {

/// The first of the player's ghosts, on its way into an altar or an artifact.
class blockGetGhostAnim final : public Component {
 public:
  Ref<SpriteRenderer> sRenderer;

  /// Takes the ghost out of the bag at once, which must hold one, and reports its rank at the end.
  Routine Anim(Vec2 targetPos, Ref<Node> shakeTM,
               std::function<void(GhostRank)> setGhostRankMethod);
};

class blockGetGhostCreator final : public SceneEntity<blockGetGhostCreator> {
 public:
  Template<blockGetGhostAnim> ghostTemplate;

  static blockGetGhostAnim& GetAnimGhost();
  /// Flies the first ghost into a block's model and gives its rank.
  static Task<GhostRank> SendGhostInto(Ref<Node> model);
};

}  // namespace game
