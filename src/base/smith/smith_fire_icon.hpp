#pragma once

#include "core/game.hpp"
#include "engine/time/routine.hpp"

namespace game {

/// The flame that stands for smith levels.
class smithFireIcon final : public Component {
 public:
  Ref<Node> fireRTM;
  Ref<Label> countText;

  /// Counts up to `value` with a flare for each step, also while the game is paused.
  void PlayAnim(int value, float delayTime);
  /// A development aid: plays it with a random count.
  void TestAnim();

 private:
  Routine CountUp(int value, float delayTime);
};

}  // namespace game
