#pragma once

#include "core/game.hpp"

namespace game {

/// A modal window over a building menu. It sits on a `kit::Window`; see `AddSubWindow`.
class BuildingMenuSubWindow : public Component {
 public:
  Ref<Image> panelImage;
  Ref<Node> windowTM;

  /// Runs before the first opening, unless the owner has called it. Overrides call the base.
  virtual void InitSet() { initSet_ = false; }

  void OpenWindow(Action afterOpenWindowMethod = nullptr, float animTime = 0.3f);
  void CloseWindow(float animTime = 0.2f);
  /// Shows a hidden window or hides a shown one, without animation.
  void SwitchStats();

 private:
  bool initSet_ = true;
};

}  // namespace game
