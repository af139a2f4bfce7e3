#pragma once

#include "core/buttons/custom_button.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// A button that shrinks while it is pressed.
class CustomButtonSink : public CustomButton {
 protected:
  void PointerDownMethod() override;
  void PointerUpMethod() override;
  virtual float PressScale() const { return 0.85f; }

 private:
  void AnimateTo(float scale);

  Tween tween_;
};

/// A button of the player's controls: it also fades while pressed, and never greys.
class CustomButtonPCon : public CustomButtonSink {
 protected:
  void OnFirstFrame() override;
  void SetLooks() override {}
  void PointerDownMethod() override;
  void PointerUpMethod() override;
  float PressScale() const override { return 0.95f; }

 private:
  float normalAlpha_ = 1;
};

}  // namespace game
