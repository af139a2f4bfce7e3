#pragma once

#include <optional>
#include <string>

#include "engine/base/math.hpp"
#include "engine/ui/key.hpp"

namespace engine {

/// What a host tells the engine about its devices. Calls may come at any time between frames and
/// take effect, in order, when the next frame begins. Positions are in screen space.
class InputFeed {
 public:
  /// The finger that the left mouse button stands for. Real fingers count from 0.
  static constexpr int kMouseFinger = 1000;

  static void FingerDown(int finger, Vec2 position);
  /// Ignored for a finger that is not down, so every mouse motion may be reported.
  static void FingerMove(int finger, Vec2 position);
  static void FingerUp(int finger, Vec2 position);
  /// A right click. It is listed as a touch beside a finger that is down, and presses nothing.
  static void SecondFingerTap(Vec2 position);
  /// One notch of the wheel is 1; up and right are positive.
  static void Wheel(Vec2 position, Vec2 notches);

  /// Repeats of a held key may be reported: they count for text editing only.
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  /// Finished text (UTF-8), typed or pasted.
  static void TypeText(std::string text);
  /// The unfinished text of an input method; empty when there is none.
  static void Compose(std::string text);

  /// Lifts every finger and key without a click, as when the window loses the focus.
  static void CancelAll();

  /// Where on the screen text is being edited, if anywhere. The host turns text input on for it.
  static std::optional<Rect> TextEntryArea();
};

}  // namespace engine
