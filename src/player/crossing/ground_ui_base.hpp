#pragma once

#include "core/game.hpp"

namespace game {

/// A widget that belongs to a dig run. Put it on a direct child of `InGroundUis::uis`; its three
/// steps are called whether or not its node is shown.
class GroundUIBase : public Component {
 public:
  /// Once, on the first frame.
  virtual void InitSet() = 0;
  /// At each crossing of the surface. Overrides call these first.
  virtual void EnterGround() { inGround = true; }
  virtual void ExitGround() { inGround = false; }

 protected:
  bool inGround = false;
};

}  // namespace game
