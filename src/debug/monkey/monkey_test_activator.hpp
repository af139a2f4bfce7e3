#pragma once

#include "core/game.hpp"

namespace game {

/// Wakes the random-input tester after thirty quick presses on its node.
class MonkeyTestActivator : public Component {
 public:
  void OnClick();

  void OnFirstFrame() override;

 private:
  Routine ForgetPresses();

  int clickCount_ = 0;
  RoutineHandle zeroCor_;
};

}  // namespace game
