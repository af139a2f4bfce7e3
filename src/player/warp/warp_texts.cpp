/*
 * Runs the two texts that answer a press of the warp button. One shows the way to the nearest
 * machine and fades; the other grows while a machine is being put and shrinks when the hold
 * completes, is released or is cut off. Both subscribe to the button on their first frame and read
 * the mode from the widget.
 */
#include "player/warp/warp_texts.hpp"

#include "core/buttons/long_press_button.hpp"
#include "engine/text/label.hpp"
#include "player/player_manager.hpp"
#include "player/warp/ground_warp_ui.hpp"
#include "player/warp/warp_rules.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_data_ground.hpp"

namespace game {
namespace {

using Mode = groundWarpUI::Mode;

constexpr float kDistanceShowTime = 2;
constexpr float kDistanceFadeTime = 0.6f;
constexpr float kLabelDelay = 0.3f;
constexpr float kLabelSpeed = 5;
constexpr float kLabelCancelSpeed = 8;

}  // namespace

void warpPosText::OnFirstFrame() {
  groundWarpUI->button->OnDownListener.Subscribe(this, &warpPosText::ShowText);
}

void warpPosText::ShowText() {
  if (groundWarpUI->mode == Mode::Warp) {
    // The running fade is ended first, so that it cannot go on changing the alpha set below.
    monoTween_.EndTween();
    text->SetAlpha(0);
    return;
  }
  text->SetText(NearestMachineText(StageManager::CurrentGroundOtherSaveData().warpMachinePosList,
                                   PlayerManager::Entity().playerPos.y));
  // An earlier fade may have left the text at alpha 0. It now stays for 2 seconds and fades in
  // 0.6.
  text->SetAlpha(1);
  monoTween_.SetTween(FadeTo(text, 0, kDistanceFadeTime).Delayed(kDistanceShowTime));
}

void putWarpText::OnFirstFrame() {
  CustomButtonLongPress& button = *groundWarpUI->button;
  button.OnDownListener.Subscribe(this, [this] {
    // The mode is remembered from the start of the press, because putting the machine changes it
    // to Warp during the long press.
    whilePut_ = groundWarpUI->mode == Mode::Put;
    if (whilePut_) StartPut();
  });
  button.OnLongPressListener.Subscribe(this, [this] {
    // The exchange clears the flag, so the release that follows a completed hold does not cancel
    // as well.
    if (std::exchange(whilePut_, false)) CompletePut();
  });
  button.OnUpListener.Subscribe(this, [this] {
    if (std::exchange(whilePut_, false)) CancelPut();
  });
}

// A button that is hidden in the middle of a hold never reports the release.
void putWarpText::OnDisable() {
  if (std::exchange(whilePut_, false)) CancelPut();
}

void putWarpText::StartPut() {
  // At speed 5 the label takes 0.2 seconds to grow, after a delay of 0.3. A quick tap is thus over
  // before it appears.
  monoTween_.SetTween(
      ScaleTo(*this, 1.f, kLabelSpeed).BySpeed().Delayed(kLabelDelay).Eased(Ease::OutBack));
}

void putWarpText::CompletePut() {
  monoTween_.SetTween(ScaleTo(*this, 0.f, kLabelSpeed).BySpeed().Eased(Ease::InBack));
}

void putWarpText::CancelPut() {
  monoTween_.SetTween(ScaleTo(*this, 0.f, kLabelCancelSpeed).BySpeed());
}

}  // namespace game
