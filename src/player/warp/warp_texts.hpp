#pragma once

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"

namespace engine {
class Label;
}

namespace game {

class groundWarpUI;

/// Tells for a moment, at every press of the warp button, how far away the nearest machine is.
class warpPosText final : public Component {
 public:
  Ref<game::groundWarpUI> groundWarpUI;
  Ref<Label> text;

  void ShowText();
  void OnFirstFrame() override;

 private:
  MonoTween monoTween_;
};

/// The label that grows while the warp button is held to put a machine down.
class putWarpText final : public Component {
 public:
  Ref<game::groundWarpUI> groundWarpUI;

  void StartPut();
  void CompletePut();
  void CancelPut();
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  MonoTween monoTween_;
  bool whilePut_ = false;
};

}  // namespace game
