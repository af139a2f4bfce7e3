/*
 * Handles the clicks on filter buttons: a click plays the beat, and then is either refused with
 * the cancel sound or flips the state and tells the listeners.
 */
#include "menu/filters/select_button.hpp"

#include "core/data/common/common_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"

namespace game {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSpeed = 3;

}  // namespace

// Raises no event, so code can set a button without setting off `OnClickListener`.
void selectButtonBase::SetSelected(bool judge) {
  selected_ = judge;
  buttonImage->SetMaterial(judge ? CommonData::Entity().filterSelectButtonMat : Material());
}

void selectButtonBase::OnPointerClick(const PointerEvent& /*event*/) {
  tween_.EndTween();
  tween_.SetTween(
      TweenMethod::DoBeat(*this, kPulseScale, kPulseSpeed).BySpeed().Linear().Unscaled());
  if (RefusesClick()) {
    SoundManager::PlayCancel();
    return;
  }
  SoundManager::PlayOneShot(SoundList::Entity().selectButton);
  // Flipped before the event, so that listeners already read the new state.
  SetSelected(!selected_);
  OnClickListener.Raise();
}

}  // namespace game
