#pragma once

#include <vector>

#include "core/motion/mono_tween.hpp"
#include "core/scene/scene_entity.hpp"

namespace game {

class subBoard;
class ValueAnimText;

/// The bar with the coins. It shows on the surface, and slides up by its own height in the ground,
/// taking the hanging board with it.
class TopMenu : public SceneEntity<TopMenu> {
 public:
  /// Darkens the bar while it is away.
  Ref<CanvasGroup> coverOb;
  Ref<game::subBoard> subBoard;
  std::vector<Ref<Image>> backImgs;

  void OpenTopMenu();
  void CloseTopMenu();
  /// Moves the bar alone, at once.
  void DebugSetOpen(bool open);
  void SwitchStats() { DebugSetOpen(GetNode().AnchoredPosition().y == 0); }
  /// Gives the bar the look of the current stage.
  void SetBackImgs();

  void OnFirstFrame() override;

 private:
  void MoveTo(float y);

  MonoTween monoTweenMove_;
  MonoTween monoTweenFade_;
};

class topMenuCoinDisplay : public Component {
 public:
  Ref<ValueAnimText> valueText;

  void OnFirstFrame() override;
};

}  // namespace game
