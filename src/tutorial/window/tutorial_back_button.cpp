#include "tutorial/window/tutorial_back_button.hpp"

#include "core/buttons/custom_button.hpp"
#include "tutorial/window/tutorial.hpp"

namespace game {
namespace {

constexpr float kScaleSeconds = 0.2f;

}  // namespace

void tutorialBackButton::ActiveButtom(bool lastWindow) {
  nextOb->SetActive(!lastWindow);
  closeOb->SetActive(lastWindow);
  ScaleTo(*this, 1, kScaleSeconds).Unscaled().OnComplete([this] {
    customButton_->SetInteractable(true);
  });
}

void tutorialBackButton::DeactiveButton() { ScaleTo(*this, 0, kScaleSeconds).Unscaled(); }

void tutorialBackButton::OnFirstFrame() {
  customButton_ = GetNode().GetBelow<CustomButton>();
  customButton_->OnClickListener.Subscribe(this, [this] {
    tutorial->backButtonFlag = true;
    customButton_->SetInteractable(false);
  });
}

}  // namespace game
