#pragma once

#include <vector>

#include "core/motion/mono_tween.hpp"
#include "player/crossing/ground_ui_base.hpp"

namespace game {

class CustomButton;

/// The button that widens the view, and fades the rest of the screen, for as long as it is held.
class groundZoomUI : public GroundUIBase {
 public:
  Ref<CustomButton> zoomButton;
  /// What fades away while the view is wide.
  std::vector<Ref<CanvasGroup>> canvasGroups;
  Ref<CanvasGroup> arrowsCanvasGroup;
  Ref<CanvasGroup> zoomCanvasGroup;

  /// The widget is hidden until the upgrade is bought.
  void UnlockZoomButton() { GetNode().SetActive(true); }

  void InitSet() override;
  void ExitGround() override;

 private:
  void OnDisable() override { LetGo(); }
  void LetGo();
  void OnStartZoom();
  void OnEndZoom();
  void Zoom(float target);
  void SetZoomLevel(float level);

  float zoomLevel_ = 0;
  MonoTween zoomTween_;
};

}  // namespace game
