/*
 * Shows one child of the window at a time and unfolds or folds the panel with unscaled tweens. Run
 * starts a step as a task and keeps its handle in running_; while that handle reports a running
 * step, Open falls back to the busy slot and Run turns further steps away. A step that throws ends
 * in the error slot through Reveal, while one that succeeds has to bring up its own closing slot.
 */
#include "state/transfer/move_data_action_panel.hpp"

#include "core/buttons/long_press_button.hpp"
#include "core/motion/screen_cover.hpp"
#include "engine/base/run.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/label.hpp"
#include "state/transfer/cloud_client.hpp"

namespace game::MoveDataMenu {
namespace {

constexpr float kPanelAlpha = 0.6f;
constexpr float kOpenTime = 0.15f;
constexpr float kCloseTime = 0.1f;
constexpr float kPulsePause = 0.6f;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.2f;

}  // namespace

// The scene is searched only while the cached reference is empty. A panel must exist in the scene
// by then, as the result is dereferenced at once.
moveDataActionPanel& moveDataActionPanel::Entity() {
  auto& entity = RunLocal<Ref<moveDataActionPanel>>();
  if (!entity) entity = Scene::Find<moveDataActionPanel>();
  return *entity;
}

void moveDataActionPanel::Open(Node& startOb) {
  // Until the step that runs has ended, nothing else can be started here.
  Reveal(running_.IsRunning() ? *whileActionSlot : startOb);
}

// Does not look at running_, because a step reaches this from inside itself, while it still counts
// as running and Open would show the busy slot instead.
void moveDataActionPanel::Reveal(Node& slot) {
  ActivateSlot(slot);
  ScreenCover::SetActive(true);
  GetNode().SetActive(true);
  FadeTo(panelImage, kPanelAlpha, kOpenTime).Unscaled();
  ScaleYTo(windowTM, 1, kOpenTime).Unscaled().OnComplete([this] {
    ScreenCover::SetActive(false);
    GetNode().SetActive(true);  // A closing that was under way has hidden it meanwhile.
  });
}

void moveDataActionPanel::Close() {
  ScreenCover::SetActive(true);
  FadeTo(panelImage, 0, kCloseTime).Unscaled();
  ScaleYTo(windowTM, 0, kCloseTime).Unscaled().OnComplete([this] {
    ScreenCover::SetActive(false);
    GetNode().SetActive(false);
  });
}

void moveDataActionPanel::ActivateSlot(Node& targetOb) {
  for (Node* slot : windowTM->Children()) slot->SetActive(false);
  targetOb.SetActive(true);
}

void moveDataActionPanel::SwitchStats() {
  // Alpha and vertical scale are set to the values at which the tweens would end, so that a later
  // Reveal unfolds from 0 as it does after Close.
  const bool show = !GetNode().IsActive();
  panelImage->SetAlpha(show ? kPanelAlpha : 0);
  windowTM->SetScale({1, show ? 1 : 0});
  GetNode().SetActive(show);
}

void moveDataActionPanel::Run(Routine step) {
  if (running_.IsRunning()) return ActivateSlot(*whileActionSlot);
  ActivateSlot(*whileActionSlot);
  running_ = StartTask(ShowFailureOf(std::move(step)));
}

// Takes the step by value, so that this coroutine's frame owns it until it has ended.
Routine moveDataActionPanel::ShowFailureOf(Routine step) {
  try {
    co_await step;
  } catch (const std::exception& error) {
    errorText->SetText(DescribeTransferError(error));
    Reveal(*errorSlot);
  }
}

void dataMoveCloseButton::OnFirstFrame() {
  const auto close = [] { moveDataActionPanel::Entity().Close(); };
  // The long press kind is tested first because it passes as a CustomButton too: AddHoldToClose
  // hands one to a parameter of that type.
  if (auto* longPress = GetNode().Get<CustomButtonLongPress>()) {
    longPress->OnLongPressListener.Subscribe(this, close);
  } else if (auto* button = GetNode().Get<CustomButton>()) {
    button->OnClickListener.Subscribe(this, close);
  }
}

void whileActionAnim::OnEnable() {
  // Built once, on the first showing, from the children present at that time; later showings only
  // restart it.
  if (!seq_) {
    seq_ = Sequence(*this).Unscaled().Loops(kForever).Wait(kPulsePause);
    for (Node* piece : GetNode().Children())
      seq_.Append(ScaleTo(*piece, kPulseScale, kPulseTime).Linear().Yoyo());
    seq_.Wait(kPulsePause);
  }
  seq_.Restart();
}

void whileActionAnim::OnDisable() {
  seq_.Pause();
  // The pause can catch a piece in mid-pulse, so each one is put back to its normal size.
  for (Node* piece : GetNode().Children()) piece->SetScale(1);
}

}  // namespace game::MoveDataMenu
