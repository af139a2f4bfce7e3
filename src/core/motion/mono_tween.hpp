#pragma once

#include <utility>

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// Holds an object's one running animation, so that repeated triggers never stack. A new one kills
/// the old where it stands.
class MonoTween {
 public:
  /// Returns `tween`, to be awaited or chained.
  Tween SetTween(Tween tween) {
    EndTween();
    return targetTween_ = std::move(tween);
  }
  void EndTween() const { targetTween_.Kill(); }
  const Tween& GetTween() const { return targetTween_; }

 private:
  Tween targetTween_;
};

/// The same, but the old animation jumps to its end and runs its callbacks.
class MonoTweenComplete {
 public:
  /// Returns `tween`, to be awaited or chained.
  Tween SetTween(Tween tween) {
    EndTween();
    return targetTween_ = std::move(tween);
  }
  void EndTween() const { targetTween_.Complete(); }
  const Tween& GetTween() const { return targetTween_; }

 private:
  Tween targetTween_;
};

}  // namespace game
