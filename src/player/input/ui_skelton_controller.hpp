#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"

namespace game {

/// Makes parts of the screen see-through while a direction is held, if the settings ask for it.
class uiSkeltonController : public Component {
 public:
  std::vector<Ref<CanvasGroup>> canvasGroups;

  void OnChangeInputStats(bool whileInput);

  void OnFirstFrame() override;

 private:
  std::vector<MonoTween> monoTweens_;
};

}  // namespace game
