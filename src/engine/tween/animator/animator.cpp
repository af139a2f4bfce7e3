/*
 * Plays one state at a time and carries each frame's time through it. OnUpdate first lets a set
 * trigger change the state, then calls Advance until the time is used up, so what a finished state
 * leaves over goes to the next one. A state begins in Enter, which resets the clock and the event
 * index and raises entries_; Advance compares that counter to learn whether an event has moved the
 * animator elsewhere.
 */
#include "engine/tween/animator/animator.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

// Keeps states of no length that lead to each other from going round for ever.
constexpr int kMostChangesInAFrame = 16;

}  // namespace

AnimatorState& Animator::AddState(std::string name, float seconds) {
  // A deque leaves its elements in place when it grows at the end, so state_ and references
  // returned earlier stay valid.
  return states_.emplace_back(std::move(name), seconds);
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &AnimatorState::name_);
  if (found == states_.end()) throw std::logic_error("no animator state " + std::string(state));
  Enter(*found);
}

void Animator::SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }

void Animator::ResetTrigger(std::string_view trigger) { triggers_.erase(std::string(trigger)); }

void Animator::OnEnable() {
  if (!state_ && !states_.empty()) Enter(states_.front());
}

void Animator::OnDisable() {
  state_ = nullptr;
  triggers_.clear();
  ++entries_;
}

void Animator::OnUpdate() {
  if (states_.empty()) return;
  if (!state_) Enter(states_.front());
  FollowTrigger();
  float seconds = (unscaled ? Clock::RealDelta() : Clock::Delta()) * speed;
  for (int i = 0; i < kMostChangesInAFrame && seconds > 0 && !resting_; ++i) {
    seconds = Advance(seconds);
  }
}

void Animator::Enter(const AnimatorState& state) {
  state_ = &state;
  time_ = 0;
  nextEvent_ = 0;
  resting_ = false;
  ++entries_;
  state.Show(0);
}

void Animator::FollowTrigger() {
  for (const auto& transition : state_->transitions_) {
    // The trigger is used up before the change, and the return lets at most one transition through
    // per frame, the first in order of adding.
    if (triggers_.erase(transition.trigger) > 0) return Play(transition.state);
  }
}

float Animator::Advance(float seconds) {
  const AnimatorState& state = *state_;
  const float beyondEnd = time_ + seconds - state.length_;
  time_ = std::min(time_ + seconds, state.length_);
  state.Show(time_);

  const uint32_t entry = entries_;
  // The index moves on before the action runs, so that a Play inside it can set it back to 0.
  while (nextEvent_ < state.events_.size() && state.events_[nextEvent_].time <= time_) {
    Guarded(state.events_[nextEvent_++].action);
    // Both Enter and OnDisable raise the counter. After OnDisable state_ is null, so the 0
    // returned here also has to end the loop in OnUpdate.
    if (entry != entries_) return 0;
  }
  if (beyondEnd < 0) return 0;

  if (state.loop_ && state.length_ > 0) {
    Enter(state);
  } else if (!state.next_.empty()) {
    Play(state.next_);
  } else {
    resting_ = true;
  }
  // With a length of 0.6, a time of 0.5 and 0.2 seconds to spend, 0.1 goes to the next state or
  // round.
  return beyondEnd;
}

}  // namespace engine
