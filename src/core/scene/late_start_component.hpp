#pragma once

#include "core/game.hpp"

namespace game {

/// A component whose `LateStart` runs one frame after its first, when its neighbours have started.
class LateStartComponent : public Component {
 protected:
  void OnFirstFrame() override;
  virtual void LateStart() = 0;

 private:
  Routine WaitOneFrame();
};

}  // namespace game
