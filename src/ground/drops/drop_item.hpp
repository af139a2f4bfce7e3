#pragma once

#include "core/scene/object_pool.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class AmuletInfo;

/// An icon that pops out of a cell, waits a moment and flies to the player.
class dropItem final : public Component, public IObjectPoolElement {
 public:
  using AfterAnimMethod = Action;

  Ref<SpriteRenderer> sRenderer;
  /// Shown in place of the other for an amulet.
  Ref<SpriteRenderer> amuletSRen;

  /// `afterAnimMethod` runs when the icon has arrived and shrunk away.
  void PlayDropAnim(Sprite sprite, Cell startPos, AfterAnimMethod afterAnimMethod,
                    float idleTime = 0.4f, bool bounceMove = true);
  void PlayDropAmulet(const AmuletInfo& amuletInfo, Cell startPos, AfterAnimMethod afterAnimMethod);

  void InitSet() override;

 private:
  Tween Hop();
  Routine Fly(AfterAnimMethod afterAnimMethod, float idleTime, bool bounceMove);

  Ref<Node> playerTM_;
};

}  // namespace game
