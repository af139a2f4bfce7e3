#pragma once

#include "player/hud/ground_ui_entity.hpp"

namespace game {

/// Shows the inventory's keys in the normal stage. A key that is picked up is banked at once.
class groundKeyUI final : public GroundUIEntity<groundKeyUI> {
 public:
  void InitSet() override;
  void EnterGround() override;

  void GetKey();

  Ref<Label> countText;

 private:
  void ShowCount();
};

}  // namespace game
