/*
 * Turns SDL events into `InputFeed` calls, with positions passed through the window's fit into
 * screen units. Touches keep a small number in `fingers_` from press to release, and cancelling
 * empties that map. Text entry runs the other way: the feed's text area decides whether SDL's text
 * input is on.
 */
#include "engine/host/window_input.hpp"

#include "engine/host/window_fit.hpp"
#include "engine/ui/input_feed.hpp"

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_UP, Key::Up},         {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},     {SDLK_LEFT, Key::Left},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}};

/// In the units of mouse positions, which on a dense display are not device pixels.
Vec2 SizeOf(SDL_Window& window) {
  Cell size;
  SDL_GetWindowSize(&window, &size.x, &size.y);
  // At least 1 each way, since mouse positions are divided by this.
  return Vec2(glm::max(size, 1));
}

}  // namespace

WindowInput::WindowInput(SDL_Window& window) : window_(window) {
  // Without this SDL also makes mouse events out of touches, and a touch would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus counts as a press too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
}

void WindowInput::Handle(const SDL_Event& event, const WindowFit& fit) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return HandleMouse(event, fit);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleTouch(event.tfinger, fit);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::TypeText(event.text.text);
    case SDL_TEXTEDITING:
      return InputFeed::Compose(event.edit.text);
    default:
      return;
  }
}

void WindowInput::Cancel() {
  // A later move or release of a forgotten finger finds no entry in `HandleTouch` and is dropped.
  fingers_.clear();
  InputFeed::CancelAll();
}

void WindowInput::SyncTextEntry(const WindowFit& fit) {
  const std::optional<Rect> area = InputFeed::TextEntryArea();
  // Acts only when the two states differ, so input is not started or stopped anew on every call.
  if (area.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!area) return SDL_StopTextInput();
  // Screen y runs upwards, so the top left corner pairs the smallest x with the largest y.
  const Cell topLeft(fit.ToFraction({area->min.x, area->max.y}) * SizeOf(window_));
  const Cell size = Cell(fit.ToFraction({area->max.x, area->min.y}) * SizeOf(window_)) - topLeft;
  const SDL_Rect rect{topLeft.x, topLeft.y, size.x, size.y};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&rect);
}

void WindowInput::HandleMouse(const SDL_Event& event, const WindowFit& fit) {
  // Half a unit aims at the pixel's middle: in a window 400 wide, x = 0 gives 0.5 / 400 and x =
  // 399 gives 399.5 / 400.
  const auto at = [&](int x, int y) { return fit.ToScreen((Vec2(x, y) + 0.5f) / SizeOf(window_)); };
  if (event.type == SDL_MOUSEMOTION) {
    return InputFeed::FingerMove(InputFeed::kMouseFinger, at(event.motion.x, event.motion.y));
  }
  if (event.type == SDL_MOUSEWHEEL) {
    return InputFeed::Wheel(at(event.wheel.mouseX, event.wheel.mouseY),
                            {event.wheel.preciseX, event.wheel.preciseY});
  }
  const Vec2 position = at(event.button.x, event.button.y);
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button.button == SDL_BUTTON_LEFT) {
    (down ? InputFeed::FingerDown : InputFeed::FingerUp)(InputFeed::kMouseFinger, position);
  } else if (event.button.button == SDL_BUTTON_RIGHT && down) {
    InputFeed::SecondFingerTap(position);
  }
}

void WindowInput::HandleTouch(const SDL_TouchFingerEvent& touch, const WindowFit& fit) {
  // A touch pad reports fingers too, but those move the mouse.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 position = fit.ToScreen({touch.x, touch.y});
  if (touch.type == SDL_FINGERDOWN) {
    int number = 0;
    // One above the highest number held, from 0 when none is: if 0 lifts while 1 stays down, the
    // next finger is 2, so no two held fingers share a number.
    for (const auto& [id, taken] : fingers_) number = std::max(number, taken + 1);
    // A second press of a finger already held adds nothing and is not passed on.
    if (fingers_.emplace(touch.fingerId, number).second) InputFeed::FingerDown(number, position);
    return;
  }
  const auto finger = fingers_.find(touch.fingerId);
  if (finger == fingers_.end()) return;
  if (touch.type == SDL_FINGERMOTION) return InputFeed::FingerMove(finger->second, position);
  InputFeed::FingerUp(finger->second, position);
  fingers_.erase(finger);
}

void WindowInput::HandleKey(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // While text is edited, Ctrl+V types the clipboard and goes no further. The owned pointer frees
  // SDL's copy only after `TypeText` returns.
  if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) &&
      SDL_IsTextInputActive()) {
    return InputFeed::TypeText(sdl::Owned<char>(SDL_GetClipboardText()).get());
  }
  // Keys outside the table are ignored. SDL's repeats of a held key come through as further
  // `KeyDown` calls.
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym) (down ? InputFeed::KeyDown : InputFeed::KeyUp)(key);
  }
}

}  // namespace engine
