#pragma once

#include "core/motion/mono_tween.hpp"
#include "player/hud/ground_ui_entity.hpp"

namespace game {

/// Counts the unbroken altars of the player's layer of the ruin.
class groundAltarUI final : public GroundUIEntity<groundAltarUI> {
 public:
  void InitSet() override;
  void EnterGround() override;

  void UpdateDisplay();
  void SetLookable(bool judge);

  /// Its string names the number as "Count".
  Ref<Label> countLocStrEvent;
  Ref<CanvasGroup> canvasGroup;

 private:
  MonoTween lookableMonoTween_;
};

}  // namespace game
