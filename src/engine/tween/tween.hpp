#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/curve.hpp"
#include "engine/base/event.hpp"
#include "engine/base/math.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/targets.hpp"

namespace engine {

class CanvasGroup;
class Graphic;
class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to an animation, made by the functions below:
///
///     ScaleTo(node, 1.2f, 0.1f).Eased(Ease::OutBack).Unscaled().OnComplete([this] { Close(); });
///
/// A tween plays by itself from the next frame, whether or not its handle is kept, by default with
/// `Ease::OutQuad` on scaled time. It reads its start value when it first starts, after its delay.
/// It goes on while its target is hidden and dies with it, so a callback may capture `this` only
/// if that lives as long as the target or is named in `LinkTo`. (An endless loop without callbacks
/// that moves, scales, turns or colours a hidden node leaves it alone until it is shown: then it
/// shows the moment that it has reached.) Every call is safe on an empty or ended handle and from
/// the tween's own callbacks.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  // Settings: give them before the tween starts or goes into a sequence.

  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;
  Tween Linear() const { return Eased(Ease::Linear); }
  /// Waits first, once, however many loops follow.
  Tween Delayed(float seconds) const;
  /// `count` plays in all, or `kForever`.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// Every second play runs backwards, so the default goes there and back.
  Tween Yoyo(int count = 2) const { return Loops(count, LoopType::Yoyo); }
  /// Runs on real time, whatever the time scale.
  Tween Unscaled(bool unscaled = true) const;
  /// The end value is added to the start value.
  Tween Relative() const;
  /// The number given as seconds is a speed in units a second. A sequence measures the distance
  /// when the tween is added to it.
  Tween BySpeed() const;
  /// Stays after completing, so that it can be restarted.
  Tween Kept() const;
  /// Also dies with `owner`.
  Tween LinkTo(Owner owner) const;

  // Callbacks. Each replaces the one given before; an empty one is fine.

  /// Once, when the delay is over.
  Tween OnStart(Action action) const;
  /// After every change of time, the last one included.
  Tween OnUpdate(Action action) const;
  /// After every play; a loop that restarts has been rewound by then.
  Tween OnLoop(Action action) const;
  Tween OnComplete(Action action) const;

  // The steps of a `Sequence`. A tween that is added runs on the sequence's time base and can no
  // longer be controlled through its own handle.

  /// At the latest end so far, plus the step's own delay.
  Tween Append(const Tween& step) const;
  /// Where the step added last (a wait or call too) begins, plus this step's own delay.
  Tween Join(const Tween& step) const;
  /// At a given time, plus the step's own delay.
  Tween Insert(float at, const Tween& step) const;
  Tween Wait(float seconds) const;
  Tween Call(Action action) const;
  /// A wait with a call at its end. Unlike `Wait().Call()`, a `Join` then begins with the wait.
  Tween After(float seconds, Action action) const;
  /// Puts a wait before all steps.
  Tween PrependWait(float seconds) const;

  // Control.

  /// Ends it where it is, without callbacks.
  void Kill() const;
  /// Jumps to the end, running the calls on the way and `OnComplete`. An endless tween ends with
  /// its present loop.
  void Complete() const;
  Tween Pause() const;
  Tween Play() const;
  /// Puts the start values back, without callbacks, and pauses.
  Tween Rewind() const;
  /// Rewinds and plays, the delay included.
  Tween Restart() const { return Rewind().Play(); }

  /// Neither killed nor, unless `Kept`, complete.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  /// True for good once it has reached its end, unless it is rewound.
  bool IsComplete() const;
  /// All loops, without the delay.
  float Duration() const;

  /// `co_await tween;` waits until it is complete or killed.
  engine::Wait operator co_await() const;

 private:
  template <class Change>
  Tween Set(Change change) const;
  Timeline* Controllable() const;

  std::shared_ptr<Timeline> timeline_;
};

/// An empty sequence: `Sequence(*this).Append(a).Join(b).Wait(1).Call(f)`. It dies with its owner,
/// and passes over the steps whose targets have gone. Its default ease is linear.
Tween Sequence(Owner owner);
/// A sequence without an owner dies as soon as any of its steps' targets does.
Tween Sequence();

/// Calls `action` after scaled time (add `Unscaled` for real time), at the earliest on the next
/// frame. The owner may be hidden by then; if it is gone, nothing is called.
Tween DelayedCall(Owner owner, float seconds, Action action);
/// Without an owner, `action` must capture only values and handles.
Tween DelayedCall(float seconds, Action action);

// Placement. Tweens of single axes leave the other axis to other tweens.

/// The position in the parent's space.
Tween MoveTo(NodeTarget target, Vec2 position, float seconds);
Tween MoveXTo(NodeTarget target, float x, float seconds);
Tween MoveYTo(NodeTarget target, float y, float seconds);
Tween WorldMoveTo(NodeTarget target, Vec2 position, float seconds);
Tween WorldMoveXTo(NodeTarget target, float x, float seconds);
Tween WorldMoveYTo(NodeTarget target, float y, float seconds);
Tween AnchoredMoveTo(NodeTarget target, Vec2 position, float seconds);
Tween AnchoredMoveXTo(NodeTarget target, float x, float seconds);
Tween AnchoredMoveYTo(NodeTarget target, float y, float seconds);

Tween ScaleTo(NodeTarget target, float scale, float seconds);
Tween ScaleTo(NodeTarget target, Vec2 scale, float seconds);
Tween ScaleXTo(NodeTarget target, float x, float seconds);
Tween ScaleYTo(NodeTarget target, float y, float seconds);
Tween SizeTo(NodeTarget target, Vec2 size, float seconds);

/// By the shortest way, unless `Relative`.
Tween RotateTo(NodeTarget target, float degrees, float seconds);
/// Through whole turns: from the present angle, taken as 0..360, to `degrees`.
Tween SpinTo(NodeTarget target, float degrees, float seconds);
/// The turns about the x and the y axis (`Node::Turn`).
Tween TurnTo(NodeTarget target, Vec2 degrees, float seconds);

enum class PathType { Linear, CatmullRom };

/// From where the node is through `points`, in the parent's space, at an even pace before easing.
Tween MoveAlong(NodeTarget target, std::vector<Vec2> points, float seconds,
                PathType type = PathType::Linear);
Tween WorldMoveAlong(NodeTarget target, std::vector<Vec2> points, float seconds,
                     PathType type = PathType::Linear);

/// Jolts the position `vibrato` times a second and ends where it began. Each jolt goes against the
/// last, give or take `randomness` degrees.
Tween Shake(NodeTarget target, float seconds, Vec2 strength, int vibrato = 10,
            float randomness = 90, bool fadeOut = true);
Tween Shake(NodeTarget target, float seconds, float strength, int vibrato = 10,
            float randomness = 90, bool fadeOut = true);

// Colour: images, labels, sprite renderers and groups.

Tween FadeTo(Target<Graphic> target, float alpha, float seconds);
Tween FadeTo(Target<CanvasGroup> target, float alpha, float seconds);
Tween ColorTo(Target<Graphic> target, Color color, float seconds);

// Anything else, through a setter.

Tween ValueTo(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
/// `get` is asked for the start value when the tween starts.
Tween ValueTo(Owner owner, std::function<float()> get, float to, float seconds,
              std::function<void(float)> set);
/// Whole numbers, rounded half to even.
Tween CountTo(Owner owner, int from, int to, float seconds, std::function<void(int)> set);
Tween CountTo(Owner owner, std::function<int()> get, int to, float seconds,
              std::function<void(int)> set);

namespace tweens {

/// Advances every tween; the frame loop calls it.
void Tick();
/// Shows where the loops on nodes that were hidden at the tick have got to, if those nodes are
/// shown now; the frame loop calls it before drawing.
void WakeShown();
/// How many are alive, not counting the steps of sequences.
int ActiveCount();

}  // namespace tweens
}  // namespace engine
