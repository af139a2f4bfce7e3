#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <variant>

#include "engine/host/test_host.hpp"
#include "engine/locale/locale.hpp"
#include "engine/ui/key.hpp"
#include "support/node_query.hpp"

namespace engine {

/// What a step of the driver is aimed at: a path (see `NodesAt`), a node or component, or a point
/// of the screen. It remembers the line that named it, for the message of a failure.
struct Aim {
  using Line = std::source_location;

  Aim(const char* path, Line at = Line::current()) : what(std::string(path)), line(at) {}
  Aim(std::string path, Line at = Line::current()) : what(std::move(path)), line(at) {}
  Aim(Node& node, Line at = Line::current()) : what(&node), line(at) {}
  Aim(const Component& component, Line at = Line::current()) : Aim(component.GetNode(), at) {}
  template <class T>
  Aim(const Ref<T>& handle, Line at = Line::current()) : Aim(*handle, at) {}
  Aim(Vec2 point, Line at = Line::current()) : what(point), line(at) {}

  std::variant<std::string, Node*, Vec2> what;
  Line line;
};

/// Plays a scene on the test host as a player would. Fingers go through the real hit test, so a
/// step on something hidden, covered or off the screen throws a `DriverError` that says why. Every
/// step runs frames; all times are seconds of real time on the virtual clock.
class Driver {
 public:
  static constexpr float kWatchdogSeconds = 20;

  explicit Driver(TestHost::Options options = {}) : host_(std::move(options)) {}

  TestHost& Host() { return host_; }

  // The run.

  /// Builds a scene under the root and runs its first few frames.
  void Start(std::function<void(Node& root)> build);
  /// Quits as a player would and starts again on the same data folder.
  void Restart();
  void SetLanguage(Locale locale);
  void SetScreenHeight(float height);

  // Time.

  void Step(int frames = 1) { host_.Step(frames); }
  void Wait(float seconds) { host_.Advance(seconds); }
  /// Asks before every frame, and throws when the time is up.
  void WaitUntil(const std::function<bool()>& condition, float limit = kWatchdogSeconds,
                 Aim::Line line = Aim::Line::current());
  void WaitUntilShown(const Aim& aim, float limit = kWatchdogSeconds);
  void WaitUntilGone(const Aim& aim, float limit = kWatchdogSeconds);

  // Looking.

  Node& Find(const Aim& aim) const;
  /// The first T at or below the node.
  template <class T>
  T& Find(const Aim& aim) const;
  /// What the first label at or below the node says, without tags. It must not be hidden.
  std::string Text(const Aim& aim) const;
  /// In view, though perhaps covered. False also when nothing is at the path.
  bool Shown(const Aim& aim) const;
  /// The opposite, but it throws when nothing is at the path, so that a misspelling cannot pass.
  bool Hidden(const Aim& aim) const;
  bool CanTap(const Aim& aim) const;
  /// How many nodes at the path are not hidden, scrolled out of view or not.
  int Count(std::string_view path) const;
  /// Whether any label in view holds the text.
  bool ShowsText(std::string_view text) const;
  /// The names and texts in view.
  std::string Dump() const { return DescribeScreen(); }
  void Screenshot(const std::string& pngPath, float scale = 1);

  // Fingers.

  void Tap(const Aim& aim);
  /// Waits for the target to come within reach and to rest, as after a window opens, and taps it.
  void TapWhenReady(const Aim& aim, float limit = kWatchdogSeconds);
  void TapLink(const Aim& label, std::string_view id);
  void Hold(const Aim& aim, float seconds);
  /// Holds until the condition is met.
  void HoldUntil(const Aim& aim, const std::function<bool()>& condition,
                 float limit = kWatchdogSeconds);
  /// Lifts the finger at rest, so that a list does not glide on.
  void Drag(const Aim& from, const Aim& to, float seconds = 0.25f);
  void Slide(const Aim& slider, float value);
  /// Turns the wheel over the list that holds the node until the node is in its middle.
  void ScrollTo(const Aim& aim);

  // One gesture in parts: `Press(ore); MoveFinger(cell); TapSecondFinger(); Release();`.

  void Press(const Aim& aim);
  /// To the middle of a node, whether or not that catches touches.
  void MoveFinger(const Aim& to, float seconds = 0.25f);
  void TapSecondFinger();
  void Release();

  // Keys.

  void PressKey(Key key);
  void ReleaseKey(Key key);
  /// With no time given, for one frame.
  void HoldKey(Key key, float seconds = 0);
  /// Taps a text input, replaces its text and presses Enter.
  void Type(const Aim& input, std::string text);

 protected:
  [[noreturn]] static void Fail(const Aim::Line& line, std::string_view message);

 private:
  Node& FindToPress(const Aim& aim) const;
  Vec2 PointToPress(const Aim& aim) const;
  bool Poll(const std::function<bool()>& condition, float limit, int framesBetween);

  TestHost host_;
  Vec2 finger_;
};

template <class T>
T& Driver::Find(const Aim& aim) const {
  Node& node = Find(aim);
  T* component = node.GetBelow<T>();
  if (!component) Fail(aim.line, node.Path() + " has no component of the kind asked for");
  return *component;
}

}  // namespace engine
