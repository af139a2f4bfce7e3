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
  /// Ends a hold, and leaves the camera to the caller. A hidden button never learns of its release.
  void LetGo();

  void InitSet() override;

 private:
  void OnDisable() override { LetGo(); }
  void OnStartZoom();
  void OnEndZoom();
  void Zoom(float target);
  void SetZoomLevel(float level);

  bool held_ = false;
  float zoomLevel_ = 0;
  MonoTween zoomTween_;
};

}  // namespace game
