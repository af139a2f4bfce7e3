#pragma once

#include "player/crossing/ground_ui_base.hpp"

namespace game {

/// The button in the ground that goes straight to the map; backing out of that returns to play.
class groundMapUI : public GroundUIBase {
 public:
  void InitSet() override;
  void OpenMap();
};

}  // namespace game
