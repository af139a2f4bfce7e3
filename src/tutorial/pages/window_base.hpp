#pragma once

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game::TutorialContents {

/// The base of a tutorial page whose illustration plays in a loop, on real time, while the page is
/// shown. Every showing starts from the beginning, and every loop with half a second of stillness.
class windowBase : public Component {
 public:
  /// A page that overrides these two calls the base's first.
  void OnEnable() override;
  void OnDisable() override;

  /// How often the loop has reached its end, over all showings.
  int CompletedLoops() const { return completedLoops_; }

 protected:
  /// Whole seconds between showing the page and the first loop.
  virtual int AnimationDelayTime() const { return 0; }

  /// Runs once, when the page is first shown. Call the base's, then add the steps to `seq`.
  virtual void CreateSeq();

  /// Puts back what the steps' calls have changed; the tweens rewind by themselves. Runs before
  /// every start and after every loop.
  virtual void ResetValueMethod() {}

  /// Adds a tap: after `wait0` the finger presses and `onTapMethod` runs, `wait1` later it lifts.
  void FingerAnim(Ref<Image> fingerImg, float wait0, float wait1, Action onTapMethod = {});
  static void ResetFinger(Ref<Image> fingerImg);

  Tween seq;

 private:
  Routine StartTuto();

  int completedLoops_ = 0;
};

}  // namespace game::TutorialContents
