#include "engine/ui/input.hpp"

#include <deque>

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/fingers.hpp"
#include "engine/ui/input_feed.hpp"
#include "engine/ui/key_binding.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/text_input.hpp"

namespace engine {
namespace {

constexpr int kSecondFinger = InputFeed::kMouseFinger + 1;
constexpr int kKeyFinger = InputFeed::kMouseFinger + 2;

/// Something that the host reported. It returns false to wait, with all behind it, for a frame.
using Report = std::function<bool()>;

struct InputState {
  std::deque<Report> reports;
  Fingers fingers;
  /// In the order in which they were pressed.
  std::vector<Key> heldKeys;
  std::optional<Key> keyWithFinger;
  /// Whether that key's finger is down: it stays up while none of the key's buttons can be reached.
  bool keyFingerDown = false;
};

RunStatic<InputState> state;

void Post(Report report) { state->reports.push_back(std::move(report)); }

void PostNow(Action action) {
  Post([action = std::move(action)] {
    action();
    return true;
  });
}

bool TryDown(int finger, Vec2 position, bool press = true) {
  if (state->fingers.AnyEndedThisFrame()) return false;
  state->fingers.Down(finger, position, press);
  return true;
}

bool TryLift(int finger, TouchPhase phase) {
  if (state->fingers.BeganThisFrame(finger)) return false;
  state->fingers.Lift(finger, phase);
  return true;
}

/// An arrow steers for as long as it is held, so that one pressed while its button is covered (by
/// a card on its way out, say) presses the button once it can be reached. Other keys are taps.
bool WaitsToBeReached(Key key) {
  return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

/// Puts the finger of a held arrow that has none on its button, once that can be reached.
void TryPressWaitingArrow() {
  if (!state->keyWithFinger || state->keyFingerDown || !WaitsToBeReached(*state->keyWithFinger))
    return;
  const auto target = KeyBinding::Reach(*state->keyWithFinger);
  if (target && TryDown(kKeyFinger, *target)) state->keyFingerDown = true;
}

/// Gives the keys' one finger to the key pressed last. A key that loses it does not click.
bool TryFollowKeys() {
  const auto& held = state->heldKeys;
  const auto wanted = held.empty() ? std::nullopt : std::optional(held.back());
  if (wanted == state->keyWithFinger) return true;

  if (state->keyWithFinger) {
    const bool released = std::ranges::count(held, *state->keyWithFinger) == 0;
    if (state->keyFingerDown &&
        !TryLift(kKeyFinger, released ? TouchPhase::Ended : TouchPhase::Cancelled)) {
      return false;
    }
    state->keyWithFinger.reset();
    state->keyFingerDown = false;
  }
  if (!wanted) return true;
  const auto target = KeyBinding::Reach(*wanted);
  if (target && !TryDown(kKeyFinger, *target)) return false;
  state->keyWithFinger = wanted;
  state->keyFingerDown = target.has_value();
  return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return state->fingers.Touches(); }
Vec2 Input::PointerPosition() { return state->fingers.PointerPosition(); }
bool Input::MultiTouch() { return state->fingers.multiTouch; }
void Input::SetMultiTouch(bool enabled) { state->fingers.multiTouch = enabled; }

void Input::BeginFrame() {
  state->fingers.BeginFrame();
  while (!state->reports.empty()) {
    bool done = true;
    Guarded([&] { done = state->reports.front()(); });
    if (!done) return;
    state->reports.pop_front();
  }
  TryPressWaitingArrow();
}

void InputFeed::FingerDown(int finger, Vec2 position) {
  Post([=] { return TryDown(finger, position); });
}

void InputFeed::FingerMove(int finger, Vec2 position) {
  Post([=] {
    // A touch that began is listed where it began.
    if (state->fingers.BeganThisFrame(finger)) return false;
    state->fingers.Move(finger, position);
    return true;
  });
}

void InputFeed::FingerUp(int finger, Vec2 position) {
  FingerMove(finger, position);
  Post([=] { return TryLift(finger, TouchPhase::Ended); });
}

void InputFeed::SecondFingerTap(Vec2 position) {
  Post([=] { return Input::Touches().empty() || TryDown(kSecondFinger, position, false); });
  Post([] { return TryLift(kSecondFinger, TouchPhase::Ended); });
}

void InputFeed::Wheel(Vec2 position, Vec2 notches) {
  PostNow([=] { Pointer::SendWheel(position, notches); });
}

void InputFeed::KeyDown(Key key) {
  PostNow([key] {
    if (TextInput* editing = TextInput::Editing()) return editing->PressKey(key);
    if (std::ranges::count(state->heldKeys, key) == 0) state->heldKeys.push_back(key);
  });
  Post(TryFollowKeys);
}

void InputFeed::KeyUp(Key key) {
  PostNow([key] { std::erase(state->heldKeys, key); });
  Post(TryFollowKeys);
}

void InputFeed::TypeText(std::string text) {
  PostNow([text = std::move(text)] {
    if (TextInput* editing = TextInput::Editing()) editing->Type(text);
  });
}

void InputFeed::Compose(std::string text) {
  PostNow([text = std::move(text)] {
    if (TextInput* editing = TextInput::Editing()) editing->Compose(text);
  });
}

void InputFeed::CancelAll() {
  PostNow([] {
    state->heldKeys.clear();
    state->keyWithFinger.reset();
    state->keyFingerDown = false;
    state->fingers.CancelAll();
  });
}

std::optional<Rect> InputFeed::TextEntryArea() {
  const TextInput* editing = TextInput::Editing();
  return editing ? std::optional(Screen::RectOf(editing->GetNode())) : std::nullopt;
}

}  // namespace engine
