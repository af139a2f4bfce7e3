#pragma once

#include <string>

#include "core/scene/scene_entity.hpp"

namespace game {

/// A curtain with a title, for changes to the whole scene: cover with `FadeOut`, do the work, and
/// uncover with `FadeIn`. It runs on real time and blocks input while it shows.
class FadeCanvas : public SceneEntity<FadeCanvas> {
 public:
  Ref<Canvas> canvas;
  /// Its alpha is the fade: 0 clear, 1 covered.
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> text;

  void SetText(std::string str);
  /// `afterFadeMethod`, which may be empty, runs once the screen is covered.
  void FadeOut(Action afterFadeMethod, std::string str, float fadeTime);
  /// `afterFadeMethod` runs once the screen is clear.
  void FadeIn(float delayTime, float fadeTime, Action afterFadeMethod = nullptr);
};

}  // namespace game
