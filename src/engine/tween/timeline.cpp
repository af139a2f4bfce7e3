/*
 * Drives tweens through time. Tick hands the frame's delta to the live timelines in the playlist
 * that are not steps of a sequence; Advance adds it up and, once the delay is over, Seek finishes
 * the plays in between one by one and shows the moment reached. Such a move carries a Pass with
 * the epoch it began in. Kill, Complete and Rewind raise the epoch, so a move under way stops when
 * the callback that called them returns.
 */
#include "engine/tween/timeline.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

struct Playlist {
  // A callback may hold the handle of its own tween; releasing breaks such rings.
  ~Playlist() {
    for (const auto& timeline : timelines) timeline->Release();
  }

  std::vector<std::shared_ptr<Timeline>> timelines;
  /// Whether the last tick left any loop resting.
  bool anyResting = false;
};

RunStatic<Playlist> playlist;

}  // namespace

bool Timeline::Pass::Call(const Action& action) const {
  // A copy runs, because the callback may replace itself.
  if (action && !silent) Guarded(Action(action));
  return !IsInterrupted();
}

Timeline::Timeline(float seconds)
    : duration(seconds > 0 ? seconds : 0), startFrame_(Clock::Frame()) {}

bool Timeline::IsKilled() const {
  return killed_ || !std::ranges::all_of(owners, &ObjectId::IsAlive);
}

void Timeline::ResolveSpeed() {
  // The flag is cleared so that a second call does not divide again: 300 units at 100 a second
  // become 3 seconds.
  if (std::exchange(bySpeed, false) && duration > 0) duration = Distance() / duration;
}

void Timeline::Advance(float seconds) {
  if (paused || complete_ || seconds <= 0 || startFrame_ == Clock::Frame()) return;
  elapsed_ += seconds;
  if (elapsed_ + kSlack < delay) return;
  // A resting loop still adds up elapsed_, so the later Seek lands where it would have been
  // without the rest.
  resting_ = MayRest();
  if (!resting_) Seek(elapsed_ - delay, {*this, epoch_, false});
}

bool Timeline::MayRest() const {
  // Only once it has begun, so that it reads its start value when it would have. A loop of no
  // length goes round once a frame, which time alone cannot tell.
  return shows && !shows->IsShown() && loops == kForever && duration > 0 && position_ &&
         !onUpdate && !onLoop && !onComplete;
}

void Timeline::Wake() {
  if (std::exchange(resting_, false)) Seek(elapsed_ - delay, {*this, epoch_, false});
}

void Timeline::Kill() {
  killed_ = true;
  ++epoch_;
}

void Timeline::Complete() {
  if (complete_) return;
  if (loops == kForever) {
    loops = static_cast<int>(position_.value_or(Position{}).loop) + 1;
    // An endless yoyo also runs its way back: stopped in loop 2, it gets 3 plays, rounded up to 4,
    // and ends at the start value.
    if (loopType == LoopType::Yoyo) loops += loops % 2;
  }
  // The raised epoch stops an older pass, while this one carries the new value and goes on.
  Seek(HUGE_VAL, {*this, ++epoch_, false});
}

void Timeline::Rewind() {
  paused = true;
  elapsed_ = 0;
  // Play in this same frame then takes effect from the next one. begun_ stays set, so neither
  // onStart nor Begin runs again.
  startFrame_ = Clock::Frame();
  Reset({*this, ++epoch_, true});
}

void Timeline::Release() {
  Kill();
  onStart = onUpdate = onLoop = onComplete = nullptr;
}

void Timeline::Reset(const Pass& pass) {
  complete_ = false;
  if (std::exchange(position_, std::nullopt)) ShowStart(pass.Silent());
}

Timeline::Position Timeline::Locate(double time) const {
  // With 3 loops of 2 seconds, a time of 5 gives loop 2 at 0.5, and 6 gives the end of loop 2
  // instead of the start of a loop 3.
  if (loops != kForever && time + kSlack >= TotalDuration()) return {loops - 1, 1};
  // An endless loop of no length goes round once a frame.
  if (duration <= 0) return {position_->loop + 1, 0};
  const double loop = std::floor(std::max(0.0, time + kSlack) / duration);
  return {static_cast<int64_t>(loop), std::max(0.0, time / duration - loop)};
}

void Timeline::ShowAt(Position position, const Pass& pass) {
  position_ = position;
  const bool backwards = IsBackwards(position.loop);
  // A quarter into a backwards play this gives 0.75, before easing, so the way back retraces the
  // same curve.
  const double fraction = backwards ? 1 - position.fraction : position.fraction;
  const auto t = static_cast<float>(fraction);
  const double progress = curve                  ? curve->Evaluate(t)
                          : ease == Ease::Linear ? fraction
                                                 : Evaluate(ease, t);
  Show(progress, backwards ? pass.Silent() : pass);
}

bool Timeline::Start(const Pass& pass) {
  if (!position_) position_ = Position{};
  if (std::exchange(begun_, true)) return true;
  ResolveSpeed();
  Begin();
  return pass.Call(onStart);
}

bool Timeline::FinishLoop(const Pass& pass) {
  const int64_t loop = position_->loop;
  ShowAt({loop, 1}, pass);
  if (pass.IsInterrupted()) return false;
  position_ = Position{loop + 1, 0};
  if (loopType == LoopType::Restart || IsBackwards(loop)) ShowStart(pass.Silent());
  return pass.Call(onLoop);
}

void Timeline::Seek(double time, const Pass& pass) {
  // Start comes before Locate, which needs position_ and the duration that ResolveSpeed works out.
  if (!Start(pass)) return;
  const Position goal = Locate(time);
  while (position_->loop < goal.loop) {
    // A callback that rewinds empties position_, so the loop must end before reading it again.
    if (!FinishLoop(pass)) return;
  }
  ShowAt(goal, pass);
  if (pass.IsInterrupted() || !pass.Call(onUpdate)) return;

  // Set before the last callbacks, so that a Rewind from them can clear it. An endless timeline
  // has loops - 1 at -2, which no loop matches.
  complete_ = goal.loop == loops - 1 && goal.fraction >= 1;
  if (complete_ && pass.Call(onLoop)) pass.Call(onComplete);
}

Tween Launch(std::shared_ptr<Timeline> timeline) {
  playlist->timelines.push_back(timeline);
  return Tween(std::move(timeline));
}

Tween Launch(std::shared_ptr<Timeline> timeline, const Object* owner) {
  if (!owner) return {};
  timeline->owners.push_back(owner->Id());
  return Launch(std::move(timeline));
}

namespace tweens {

/// Runs a step of a timeline's own.
template <class Step>
void Guard(Timeline& timeline, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    // A getter or setter has failed, and would again on every frame.
    Log::Exception(error);
    timeline.Kill();
  }
}

void Tick() {
  auto& timelines = playlist->timelines;
  bool anyResting = false;
  // Callbacks may launch tweens, which can move the vector's storage, so it is walked by index and
  // only up to the old count.
  for (size_t i = 0, count = timelines.size(); i < count; ++i) {
    Timeline& timeline = *timelines[i];
    if (timeline.nested || timeline.IsSpent()) continue;
    Guard(timeline,
          [&] { timeline.Advance(timeline.unscaled ? Clock::RealDelta() : Clock::Delta()); });
    anyResting |= timeline.IsResting();
  }
  playlist->anyResting = anyResting;

  // Spent tweens are released outside the list, since what they captured may start others.
  std::vector<std::shared_ptr<Timeline>> leaving;
  for (auto& timeline : timelines) {
    if (timeline->nested || timeline->IsSpent()) leaving.push_back(std::move(timeline));
  }
  std::erase(timelines, nullptr);
  for (const auto& timeline : leaving) {
    // A nested timeline only leaves the list; its sequence runs it from now on, so its callbacks
    // stay.
    if (!timeline->nested) timeline->Release();
  }
}

void WakeShown() {
  if (!playlist->anyResting) return;
  auto& timelines = playlist->timelines;
  for (size_t i = 0, count = timelines.size(); i < count; ++i) {
    Timeline& timeline = *timelines[i];
    if (timeline.IsResting() && !timeline.IsSpent() && timeline.shows->IsShown())
      Guard(timeline, [&] { timeline.Wake(); });
  }
}

int ActiveCount() {
  return static_cast<int>(std::ranges::count_if(playlist->timelines, [](const auto& timeline) {
    return !timeline->nested && !timeline->IsSpent();
  }));
}

}  // namespace tweens
}  // namespace engine
