/*
 * Turns calls on a handle into changes to the timeline that all copies of the handle share.
 * Settings go through Set, which gives the handle back so that calls chain, and control calls go
 * through Controllable. Both pass over an empty handle or a killed timeline, and wake a resting
 * one first. Settings only write fields, which the timeline reads when it next moves.
 */
#include "engine/tween/tween.hpp"

#include "engine/scene/component.hpp"
#include "engine/tween/timeline.hpp"

namespace engine {

NodeTarget::NodeTarget(const Component* given) : node(given ? &given->GetNode() : nullptr) {}

// A resting loop catches up before anything about it changes.
template <class Change>
Tween Tween::Set(Change change) const {
  if (timeline_ && !timeline_->IsKilled()) {
    timeline_->Wake();
    change(*timeline_);
  }
  return *this;
}

// A step of a sequence is refused here but not in Set, so it still takes settings.
Timeline* Tween::Controllable() const {
  if (!timeline_ || timeline_->nested || timeline_->IsKilled()) return nullptr;
  timeline_->Wake();
  return timeline_.get();
}

Tween Tween::Eased(Ease ease) const {
  return Set([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
  // A curve wins over an ease, whichever of the two is set last.
  return Set([&](Timeline& timeline) { timeline.curve = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const {
  return Set([&](Timeline& timeline) { timeline.delay = std::max(0.f, seconds); });
}

Tween Tween::Loops(int count, LoopType type) const {
  return Set([&](Timeline& timeline) {
    // Any negative count is endless, and 0 still gives one play.
    timeline.loops = count < 0 ? kForever : std::max(1, count);
    timeline.loopType = type;
  });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Set([&](Timeline& timeline) { timeline.unscaled = unscaled; });
}

Tween Tween::Relative() const {
  return Set([](Timeline& timeline) { timeline.relative = true; });
}

Tween Tween::BySpeed() const {
  return Set([](Timeline& timeline) { timeline.bySpeed = true; });
}

Tween Tween::Kept() const {
  return Set([](Timeline& timeline) { timeline.kept = true; });
}

Tween Tween::LinkTo(Owner owner) const {
  return Set([&](Timeline& timeline) {
    timeline.owners.push_back(owner.object ? owner.object->Id() : ObjectId{});
  });
}

Tween Tween::OnStart(Action action) const {
  return Set([&](Timeline& timeline) { timeline.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
  // With this callback an endless loop no longer rests while its node is hidden.
  return Set([&](Timeline& timeline) { timeline.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(Action action) const {
  return Set([&](Timeline& timeline) { timeline.onLoop = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return Set([&](Timeline& timeline) { timeline.onComplete = std::move(action); });
}

void Tween::Kill() const {
  // This only marks the timeline; a Tick then drops it from the list and releases its callbacks.
  if (Timeline* timeline = Controllable()) timeline->Kill();
}

void Tween::Complete() const {
  if (Timeline* timeline = Controllable()) timeline->Complete();
}

Tween Tween::Pause() const {
  if (Timeline* timeline = Controllable()) timeline->paused = true;
  return *this;
}

Tween Tween::Play() const {
  if (Timeline* timeline = Controllable()) timeline->paused = false;
  return *this;
}

Tween Tween::Rewind() const {
  if (Timeline* timeline = Controllable()) timeline->Rewind();
  return *this;
}

bool Tween::IsActive() const { return timeline_ && !timeline_->IsSpent(); }

// IsActive comes first because it also rules out an empty handle. A Kept tween at its end is
// active, yet not playing.
bool Tween::IsPlaying() const { return IsActive() && !timeline_->paused && !IsComplete(); }

bool Tween::IsComplete() const { return timeline_ && timeline_->IsComplete(); }

float Tween::Duration() const {
  if (!timeline_) return 0;
  // kForever is -1, so for an endless tween the product would be negative.
  return timeline_->loops == kForever ? HUGE_VALF : static_cast<float>(timeline_->TotalDuration());
}

Wait Tween::operator co_await() const {
  // The captured copy keeps the timeline alive. A Kept tween stays active at its end, hence the
  // second test.
  return Until([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

Tween DelayedCall(Owner owner, float seconds, Action action) {
  // A null owner gives an empty handle, on which OnComplete does nothing, so the action is never
  // called.
  return Launch(std::make_shared<Timeline>(seconds), owner.object).OnComplete(std::move(action));
}

Tween DelayedCall(float seconds, Action action) {
  return Launch(std::make_shared<Timeline>(seconds)).OnComplete(std::move(action));
}

}  // namespace engine
