#pragma once

#include "core/scene/scene_entity.hpp"

namespace game {

/// An invisible canvas over everything that swallows all input while an animation plays. It is a
/// switch and not a count: the first to turn it off uncovers the screen for all.
class ScreenCover : public SceneEntity<ScreenCover> {
 public:
  Ref<Canvas> canvas;

  static void SetActive(bool judge);
  /// After `time` seconds of scaled time, so never while the game is paused.
  static void SetActiveDelay(bool judge, float time);
  static bool IsActive();

 private:
  static Routine SetActiveAfter(bool judge, float time);
};

}  // namespace game
