#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/util/direction.hpp"

namespace game {

/// Lets the children of its node trail the player.
class FollowerPrototype : public Component {
 public:
  void OnFirstFrame() override;
  void OnUpdate() override;

 protected:
  virtual float DrawSpeed(int index) const = 0;
  /// Where a follower wants to be, from the player.
  virtual Vec2 Place(int index, Direction facing) const = 0;

  std::vector<Vec2> ghostPosDifs_;

 private:
  std::vector<Ref<Node>> ghostTMs_;
  std::vector<float> ghostSpeeds_;
};

/// A close, loose swarm.
class ghost final : public FollowerPrototype {
 protected:
  float DrawSpeed(int index) const override;
  Vec2 Place(int index, Direction facing) const override;
};

/// An even line beside the player's track.
class haniwas final : public FollowerPrototype {
 protected:
  float DrawSpeed(int /*index*/) const override { return 2.5f; }
  Vec2 Place(int index, Direction facing) const override;
};

}  // namespace game
