/*
 * Runs the manual save window, from the question through the save to its outcome. Open and Close
 * animate the panel behind a screen cover, while Save switches between the slots, of which one
 * shows at a time. The buttons only start a save or close the window, so retrying takes the same
 * path as the first attempt.
 */
#include "board/save/manual_save.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/common/common_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "engine/base/log.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"
#include "state/startup/game_manager.hpp"

namespace game {
namespace {

constexpr float kOpenSeconds = 0.15f;
constexpr float kCloseSeconds = 0.1f;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

// All six buttons are used here, so they must be set before the first frame.
void manualSaveActionPanel::OnFirstFrame() {
  for (const Ref<CustomButton>& button : {yesButton, retryButton}) {
    button->OnClickListener.Subscribe(this, &manualSaveActionPanel::DoManualSave);
  }
  for (const Ref<CustomButton>& button :
       {noButton, closeButton, giveUpButton, restartCloseButton}) {
    button->OnClickListener.Subscribe(this, &manualSaveActionPanel::Close);
  }
}

void manualSaveActionPanel::Open() {
  ScreenCover::SetActive(true);
  ActivateSlot(*startOb);
  GetNode().SetActive(true);
  FadeTo(panelImage, CommonData::PANEL_ALPHAVALUE, kOpenSeconds).Unscaled();
  ScaleYTo(windowTM, 1, kOpenSeconds).Unscaled().OnComplete([] { ScreenCover::SetActive(false); });
}

// The node stays active until the window has shrunk, and is switched off in the completion
// callback; doing so earlier would cut the animation short.
void manualSaveActionPanel::Close() {
  ScreenCover::SetActive(true);
  FadeTo(panelImage, 0, kCloseSeconds).Unscaled();
  ScaleYTo(windowTM, 0, kCloseSeconds).Unscaled().OnComplete([this] {
    ScreenCover::SetActive(false);
    GetNode().SetActive(false);
  });
}

void manualSaveActionPanel::DoManualSave() { StartTask(Save()); }

Routine manualSaveActionPanel::Save() {
  if (!GameManager::Entity().IsLive()) co_return ActivateSlot(*restartOb);
  ActivateSlot(*whileActionOb);
  // The outcome is kept in a flag because C++ forbids co_await inside a catch handler, and the
  // pause below applies to success and failure alike.
  bool saved = true;
  try {
    GameManager::Entity().ApplyTempBagStats();
    co_await GameManager::Entity().SaveAllData(true);
  } catch (const std::exception& error) {
    Log::Exception(error);
    saved = false;
  }
  // Keeps the busy slot up for at least half a second, so that a quick save does not just flash
  // by.
  co_await RealSeconds(kLingerSeconds);
  ActivateSlot(saved ? *endOb : *failedOb);
}

void manualSaveActionPanel::ActivateSlot(Node& target) {
  for (const Ref<Node>& slot : {startOb, whileActionOb, endOb, failedOb, restartOb})
    slot->SetActive(false);
  target.SetActive(true);
}

// Sets the alpha and the scale as well as the active state, so that a later Open starts its
// animation from the closed values.
void manualSaveActionPanel::SwitchStats() {
  const bool show = !GetNode().IsActive();
  panelImage->SetAlpha(show ? CommonData::PANEL_ALPHAVALUE : 0);
  windowTM->SetScale({1, show ? 1 : 0});
  GetNode().SetActive(show);
}

void manualSaveButton::OnFirstFrame() {
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(
      this, [this] { manualSaveActionPanel->Open(); });
}

}  // namespace game
