/*
 * Merges the arrow buttons into a single held direction that other code reads from whileInput and
 * inputDir. A press runs through ButtonDown and its release through ButtonUp, and both update the
 * state before they raise the event, so listeners see the new values. Forced releases go through
 * the button's own pointer-up handler. The rest swaps Up for the enter button and dims or locks
 * buttons.
 */
#include "player/input/player_arrow_input.hpp"

#include "core/buttons/custom_button.hpp"
#include "engine/render/image.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/input.hpp"
#include "player/input/long_press_check.hpp"
#include "player/player_manager.hpp"

namespace game {
namespace {

constexpr float kLockedArrowAlpha = 0.3f;
constexpr float kDisabledEnterAlpha = 0.2f;

Image& ImageOf(const CustomButton& button) { return button.GetNode().Require<Image>(); }

}  // namespace

CustomButton& playerArrowInput::Arrow(Direction dir) const {
  return *buttons[static_cast<size_t>(dir)];
}
CustomButton& playerArrowInput::upButton() const { return Arrow(Direction::Up); }
// The enter button is last in the array, after the four that are indexed by direction.
CustomButton& playerArrowInput::enterButton() const { return *buttons.back(); }

// Read at once, since the buildings start before the player does.
void playerArrowInput::OnCreate() { buttonDefaultAlpha_ = ImageOf(enterButton()).Alpha(); }

void playerArrowInput::InitSet() {
  for (const Direction dir : kDirections) {
    Arrow(dir).OnDownListener.Subscribe(this, [this, dir] { ButtonDown(dir); });
    Arrow(dir).OnUpListener.Subscribe(this, [this, dir] { ButtonUp(dir); });
  }
}

void playerArrowInput::OnUpdate() {
  if (mobileMode && Input::TouchCount() == 0) ForceEndInput();
}

void playerArrowInput::ButtonDown(Direction dir) {
  // A second arrow is ignored while one is held. With Left held, pressing Up changes nothing, and
  // letting go of Up fails the direction test in ButtonUp, so Left stays held.
  if (whileInput) return;
  inputDir = dir;
  whileInput = true;
  ++pressCount;
  pressedAt_ = Clock::Now();
  OnChangeInputStatsListener.Raise(true);
  playerArrowInputLongPressCheck->StartPress();
}

float playerArrowInput::HeldSeconds() const {
  return static_cast<float>(Clock::Now() - pressedAt_);
}

void playerArrowInput::ButtonUp(Direction dir) {
  if (!whileInput || dir != inputDir) return;
  whileInput = false;
  OnChangeInputStatsListener.Raise(false);
  playerArrowInputLongPressCheck->EndPress();
}

void playerArrowInput::ForceEndInput() {
  // The release is sent to the button rather than to ButtonUp, so the button learns of it too.
  if (whileInput) Arrow(inputDir).OnPointerUp({});
}

void playerArrowInput::ChangeEnterMode(bool enter) {
  upButton().GetNode().SetActive(!enter);
  Node& enterNode = enterButton().GetNode().SetActive(enter);
  // Up is being replaced or brought back, so a hold on it must not live on. inputDir keeps its
  // last value after a release, but ForceEndInput checks whileInput itself.
  if (inputDir == Direction::Up) ForceEndInput();
  // The old pop must stop even when no new one follows, or it would go on scaling the button.
  enterButtonTween_.Kill();
  if (enter) enterButtonTween_ = ScaleTo(enterNode.SetScale(0.8f), 1, 0.2f).Eased(Ease::OutBack);
}

void playerArrowInput::EnterButtonSetEnable(bool judge) {
  enterButton().SetEnabled(judge);
  ImageOf(enterButton()).SetAlpha(judge ? buttonDefaultAlpha_ : kDisabledEnterAlpha);
}

void playerArrowInput::LimitStartMove() {
  SetLimitMode(true, 0);
  PlayerManager::Entity().BeforePlayerMoveListener.Subscribe(this, [this](Cell) {
    // Unsubscribes on the first move, so the lock is lifted just once.
    PlayerManager::Entity().BeforePlayerMoveListener.Unsubscribe(this);
    SetLimitMode(false, 0.3f);
  });
}

void playerArrowInput::SetLimitMode(bool limitMode, float animTime) {
  // Down is left out on purpose: it is the one arrow that stays usable under the lock.
  for (const Direction dir : {Direction::Up, Direction::Right, Direction::Left}) {
    Arrow(dir).SetInteractable(!limitMode);
    FadeTo(ImageOf(Arrow(dir)), limitMode ? kLockedArrowAlpha : kArrowAlpha, animTime)
        .Delayed(0.1f);
  }
}

}  // namespace game
