/*
 * Plays random actions one after another until the game logs anything other than information.
 * `StartRun` copies the fields into the shared settings and starts the routine, which clears the
 * way, listens to the log and then makes, plays and awaits each action. The log callback ends the
 * run from outside the routine and keeps the message, which `OnGui` shows. `whileTest` stays set
 * after that, so the start button does not come back.
 */
#include "debug/monkey/monkey_test_manager.hpp"

#include <fmt/format.h>

#include "core/share/share_button.hpp"
#include "debug/gui_styles.hpp"
#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "player/input/player_arrow_input.hpp"

namespace game {
namespace {

constexpr int kMarkPixels = 5;
constexpr float kMarkSize = 150;
// In the order of `ActionType`, whose values serve as the index.
constexpr std::array kActionNames{"Click", "LongPress", "Drag"};

/// A triangle whose right angle, at the upper left, points at the finger.
Sprite PointerMark(Color color) {
  Pixels pixels(kMarkPixels, kMarkPixels);
  for (int y = 0; y < kMarkPixels; ++y) {
    // Row 0 gets one pixel and row 4 gets five, so column 0 is full and the right angle lies at
    // (0, 4).
    for (int x = 0; x <= y; ++x) pixels.Set(x, y, color);
  }
  return Sprite(Texture(std::move(pixels)));
}

void PutShareButtonsOutOfReach() {
  for (const shareButton* button : Scene::FindAll<shareButton>()) {
    // The button's own image is disabled, while the graphics below it stay visible and merely stop
    // catching presses.
    if (auto* image = button->GetNode().Get<Image>()) image->SetEnabled(false);
    std::vector<Graphic*> parts;
    button->GetNode().CollectBelow(parts);
    for (Graphic* part : parts) part->raycastTarget = false;
  }
}

}  // namespace

void MonkeyTestManager::OnFirstFrame() {
  texture_ = PointerMark({1, 0, 0, 1});
  texture2_ = PointerMark({0, 1, 0, 1});
}

void MonkeyTestManager::OnGui(Gui& gui) {
  gui.Text("", kToolLabel);
  gui.Space(30);
  if (!whileTest) {
    if (gui.Button("StartMonkeyTest", kToolButton)) StartRun();
    return;
  }
  gui.Text(fmt::format("TestCount : {}", testCount), kToolLabel);
  // Finger positions count from the bottom and the GUI from the top: 500 on a screen 1920 high is
  // drawn at 1420. The mark is red while the finger is down and green otherwise.
  gui.Picture({SetPos->x, Screen::Height() - SetPos->y, kMarkSize, kMarkSize},
              *WhileAction ? texture_ : texture2_);
  gui.Text(kActionNames[static_cast<size_t>(*PlayActionType)], kToolLabel);
  if (getError) gui.Text(errorStr, kToolLabel);
}

void MonkeyTestManager::StartRun() {
  if (whileTest) return;
  GetNode().SetActive(true);
  // Before the routine, because the first action reads the settings as it is made.
  SetActionValue();
  cor_ = StartRoutine(StartMonekyTest());
}

void MonkeyTestManager::SetActionValue() {
  std::vector<MonkeyAction::ActionType> types;
  for (size_t i = 0; i < activeActionList.size(); ++i) {
    // The position in the list is the kind: true, false, true allows Click and Drag. At least one
    // must be set, since an action cannot be drawn from an empty list.
    if (activeActionList[i]) types.push_back(static_cast<MonkeyAction::ActionType>(i));
  }
  *MonkeyAction::settings = {std::move(types), actionPosLeftDown, actionPosRightUp, usePosLimitPer,
                             actionTimeMin,    actionTimeMax,     dragValueMin,     dragValueMax};
  if (auto* arrows = Scene::Find<playerArrowInput>()) arrows->mobileMode = false;
}

Routine MonkeyTestManager::StartMonekyTest() {
  for (const Ref<Node>& node : monkeyDeactiveObjs) {
    if (node) node->SetActive(false);
  }
  PutShareButtonsOutOfReach();
  whileTest = true;
  // The log carries no stack traces.
  Log::Written.Subscribe(
      this, [this](const LogEntry& entry) { OnReceiveLog(entry.message, "", entry.level); });

  while (!getError) {
    // Kept in a member and not in the routine, so that the log callback can reach the action in
    // play and stop it.
    monkeyAction_ = std::make_unique<MonkeyAction>();
    co_await monkeyAction_->PlayAction();
    // An action that led to an error is not counted.
    if (getError) break;
    ++testCount;
    // Real time, so a paused game does not hold up the run.
    co_await RealSeconds(actionInterval);
  }
}

void MonkeyTestManager::OnReceiveLog(const std::string& logText, const std::string& stackTrace,
                                     LogLevel logType) {
  if (logType == LogLevel::Info) return;
  // The routine stops first and the action after it, so no new action follows and the current one
  // sends nothing more.
  cor_.Stop();
  if (monkeyAction_) monkeyAction_->StopTween();
  // From here on later entries are ignored, and the first one stays on the screen.
  Log::Written.Unsubscribe(this);
  getError = true;
  errorStr = "logText : " + logText + "\nstackTrace : " + stackTrace;
}

MonkeyTestManager& BuildMonkeyTest(Node& root) {
  // Inactive until the panel's "Wake" button or the activator in the corner switches it on.
  return root.AddChild("monkey").SetActive(false).Add<MonkeyTestManager>();
}

}  // namespace game
