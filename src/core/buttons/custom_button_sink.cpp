/*
 * Adds a scale tween to a button's press and release, and for the control button a fade as well.
 * Each override calls its base first, so listeners run before the looks change.
 */
#include "core/buttons/custom_button_sink.hpp"

#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

constexpr float kPressTime = 0.1f;
constexpr float kPressFade = 0.3f;

}  // namespace

void CustomButtonSink::PointerDownMethod() {
  CustomButton::PointerDownMethod();
  AnimateTo(PressScale());
}

void CustomButtonSink::PointerUpMethod() {
  CustomButton::PointerUpMethod();
  AnimateTo(1);
}

void CustomButtonSink::AnimateTo(float scale) {
  // Without this, a quick release would leave two tweens driving one scale.
  tween_.Kill();
  tween_ = ScaleTo(GetNode(), scale, kPressTime).Unscaled();
}

void CustomButtonPCon::OnFirstFrame() { normalAlpha_ = OwnImage().Alpha(); }

void CustomButtonPCon::PointerDownMethod() {
  CustomButtonSink::PointerDownMethod();
  // An image with alpha 0.8 drops to 0.5 while pressed.
  OwnImage().SetAlpha(normalAlpha_ - kPressFade);
}

void CustomButtonPCon::PointerUpMethod() {
  CustomButtonSink::PointerUpMethod();
  OwnImage().SetAlpha(normalAlpha_);
}

}  // namespace game
