#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"

namespace game {

class groundBatteryUI;
class GroundUIBase;
class groundZoomUI;

/// Holds the widgets of a dig run, starts and ends them in child order, and fades them all.
class InGroundUis : public Component {
 public:
  /// The parent of the widgets, hidden on the surface.
  Ref<Node> uis;
  Ref<CanvasGroup> canvasGroup;
  Ref<game::groundBatteryUI> groundBatteryUI;
  Ref<groundZoomUI> zoom;
  /// The speed of the fade, in opacity a second.
  float animTime = 4;

  /// For the crossing alone.
  void OpenUis();
  void CloseUis();
  /// Fades the widgets in or out without ending the run; `lastDepth` fades out slowly.
  void SetLookable(bool judge, bool lastDepth);

  /// For developers: at once, and without telling the widgets.
  void DebugSetOpen(bool open);
  void SwitchStats();

  void OnFirstFrame() override;

 private:
  void SetTouchable(bool touchable);

  std::vector<Ref<GroundUIBase>> groundUIs_;
  MonoTween canvasMonoTween_;
};

}  // namespace game
