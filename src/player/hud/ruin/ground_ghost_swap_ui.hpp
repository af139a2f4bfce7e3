#pragma once

#include "core/motion/mono_tween.hpp"
#include "player/crossing/ground_ui_base.hpp"

namespace game {

class CustomButton;

/// Shows the ghost that will be spent next; a press sends it to the back of the queue. It is there
/// only while there are ghosts to choose between.
class groundGhostSwapUI final : public GroundUIBase {
 public:
  void InitSet() override;
  void SetStats();

  Ref<CustomButton> button;
  Ref<Image> ghostImg;

 private:
  void Swap();

  MonoTweenComplete ghostImgTween_;
};

}  // namespace game
