#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

/// One of a row of buttons, on a node with an image. It answers the finger going down.
class RadioButton : public Component, public PointerDownHandler {
 public:
  Event<> OnPushedListener;

  bool IsPushed() const { return pushed_; }
  /// Changes the state and the picture, with no sound, animation or event.
  void SetPushed(bool judge);

  void OnPointerDown(const PointerEvent& event) override;

 private:
  bool pushed_ = false;
  MonoTweenComplete monoTween_;
};

/// Keeps one of its node's children pushed; each child must carry a `RadioButton`.
class RadioButtonGroup : public Component {
 public:
  /// The index of the button that the player has pushed.
  Event<int> OnPushButtonListener;

  /// Call it once. It raises no event.
  void InitSet(int firstPosIndex);

 private:
  void OnPushed(int index);

  std::vector<Ref<RadioButton>> radioButtons_;
};

}  // namespace game
