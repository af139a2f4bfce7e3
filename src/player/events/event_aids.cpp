/*
 * Holds the small steps that the stage events share: taking the controls off the screen, waiting
 * for a click, and showing or hiding nodes. The tweens are handed back, so the caller chooses
 * whether to await them.
 */
#include "player/events/event_aids.hpp"

#include "core/buttons/custom_button.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "player/input/player_arrow_input.hpp"

namespace game {
namespace {

constexpr float kUnfoldTime = 0.4f;
constexpr float kCloseTime = 0.3f;

}  // namespace

void FieldControls::TakeAway() const {
  inGroundUis->SetLookable(false, true);
  // Ends the input while its node is still active; SetShown then switches the node off.
  playerArrowInput->ForceEndInput();
  SetShown(false);
}

void FieldControls::SetShown(bool shown) const {
  playerArrowInput->GetNode().SetActive(shown);
  currentEquipDisplay->SetActive(shown);
  topMenuOb->SetActive(shown);
}

Routine WaitForClick(Ref<CustomButton> button) {
  // The flag is shared with the listener, so it stays valid for as long as either lambda exists.
  // Unsubscribing afterwards keeps repeated waits from piling up listeners.
  const auto clicked = std::make_shared<bool>(false);
  const ListenerId listener = button->OnClickListener.Subscribe([clicked] { *clicked = true; });
  co_await Until([clicked] { return *clicked; });
  button->OnClickListener.Unsubscribe(listener);
}

Tween PopOpen(Node& window, float seconds) {
  return ScaleTo(window.SetActive(true), 1.f, seconds).Eased(Ease::OutBack);
}

Tween Unfold(Node& button) { return ScaleYTo(button.SetActive(true), 1, kUnfoldTime); }

Tween EndCloseAnim(Node& node) {
  // The node is captured by reference and must outlive the tween.
  return ScaleTo(node, 0.f, kCloseTime).Eased(Ease::InBack).OnComplete([&node] {
    node.SetActive(false);
  });
}

}  // namespace game
