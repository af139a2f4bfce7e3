/*
 * Scales the button in and out and turns a click into backButtonFlag, on which the tutorial's
 * routine waits. It starts unpressable and becomes so again after each accepted press.
 */
#include "tutorial/window/tutorial_back_button.hpp"

#include "core/buttons/custom_button.hpp"
#include "engine/render/image.hpp"
#include "tutorial/window/tap_rhythm.hpp"
#include "tutorial/window/tutorial.hpp"

namespace game {
namespace {

constexpr float kScaleSeconds = 0.2f;

}  // namespace

void tutorialBackButton::ActiveButtom(bool lastWindow) {
  nextOb->SetActive(!lastWindow);
  closeOb->SetActive(lastWindow);
  ScaleTo(*this, 1, kScaleSeconds).Unscaled().OnComplete([this] { SetPressable(true); });
}

void tutorialBackButton::DeactiveButton() { ScaleTo(*this, 0, kScaleSeconds).Unscaled(); }

void tutorialBackButton::OnFirstFrame() {
  SetPressable(false);
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(this, [this] {
    // A tap within a run leaves the button pressable, so a later, slower tap still counts.
    if (TapRhythm::LatestPressKeptUpARun()) return;
    tutorial->backButtonFlag = true;
    SetPressable(false);
  });
}

void tutorialBackButton::SetPressable(bool pressable) {
  GetNode().Require<CustomButton>().SetInteractable(pressable);
  GetNode().Require<Image>().raycastTarget = pressable;
}

}  // namespace game
