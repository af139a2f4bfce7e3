/*
 * Plays tweens as steps of one timeline, each from its own start. Append, Join and Insert differ
 * only in the time they pass to Add, which files the step by its start and lengthens the sequence
 * to hold it. Show turns progress into a time and seeks the steps to it, in order when time goes
 * forward and latest first when it goes back. Steps are marked as nested, and one that is already
 * part of a sequence is refused.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/base/log.hpp"
#include "engine/tween/timeline.hpp"

namespace engine {
namespace {

class SequenceTimeline : public Timeline {
 public:
  // Linear, so that the steps keep their own timing. The duration starts at 0 and grows with the
  // steps.
  explicit SequenceTimeline(bool owned) : Timeline(0), owned_(owned) { ease = Ease::Linear; }

  /// Where a joined step begins.
  double joinPoint = 0;

  void Add(double at, const std::shared_ptr<Timeline>& step) {
    // Set before the checks, so that even an empty or spent step moves the point at which the next
    // one joins.
    joinPoint = at;
    if (!step || step->IsSpent()) return;
    if (step->nested || step.get() == this) throw std::logic_error("a tween is added twice");
    if (step->loops == kForever) {
      Log::Error("an endless tween cannot be a step of a sequence; it plays once");
      step->loops = 1;
    }
    step->nested = true;
    step->ResolveSpeed();
    // A sequence without an owner of its own takes on those of its steps.
    if (!owned_) owners.insert(owners.end(), step->owners.begin(), step->owners.end());
    // The delay becomes part of the start. At 1 with a delay of 0.5 and a total of 2, the step
    // starts at 1.5 and the sequence lasts at least 3.5; a joined step then counts from 1.5.
    joinPoint += step->delay;
    duration = std::max(duration, joinPoint + step->TotalDuration());
    // Goes in before the first step that is clearly later, so steps with the same start stay in
    // order of adding.
    const auto later =
        std::ranges::find_if(steps_, [&](const Step& s) { return s.start > joinPoint + kSlack; });
    steps_.insert(later, {joinPoint, step});
  }

  void Shift(double seconds) {
    for (Step& step : steps_) step.start += seconds;
    joinPoint += seconds;
    duration += seconds;
  }

  void Release() override {
    Timeline::Release();
    for (const Step& step : steps_) step.timeline->Release();
    steps_.clear();
  }

 protected:
  void Show(double progress, const Pass& pass) override {
    const double time = progress * duration;
    // Stores the new time and compares the old one with it; a smaller new time means that the
    // sequence runs backwards.
    if (std::exchange(time_, time) > time) {
      ShowBackwards(time, pass.Silent());
      return;
    }
    // Goes by index and reads the size each round, so that a Release during a step, which empties
    // steps_, ends the loop and leaves no stale iterator.
    for (size_t i = 0; i < steps_.size() && !pass.IsInterrupted(); ++i) {
      const double start = steps_[i].start;
      Timeline& step = *steps_[i].timeline;
      // The steps are sorted by start, so none after this one is due either. The slack takes up
      // rounding in progress * duration.
      if (start > time + kSlack) break;
      if (!step.IsComplete() && !step.IsKilled()) step.Seek(time - start, pass);
    }
  }

  void ShowStart(const Pass& pass) override {
    time_ = 0;
    // Earlier than any start, so each step that has moved and is not killed is reset.
    ShowBackwards(-HUGE_VAL, pass);
  }

 private:
  struct Step {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  /// Latest first, so that of several steps on one property the earliest has the last word.
  void ShowBackwards(double time, const Pass& pass) {
    for (size_t i = steps_.size(); i-- > 0;) {
      const double start = steps_[i].start;
      Timeline& step = *steps_[i].timeline;
      if (!step.HasMoved() || step.IsKilled()) continue;
      // A step that starts after `time` is put back to its beginning, one that spans it is sought
      // to that moment, and one that ended before it stays as it is. With steps from 0 to 1 and
      // from 1 to 3, going back from 2.5 to 0.5 resets the second and then seeks the first to 0.5.
      if (time + kSlack < start) {
        step.Reset(pass);
      } else if (time < start + step.TotalDuration()) {
        step.Seek(time - start, pass);
      }
    }
  }

  std::vector<Step> steps_;  // In order of their starts, then of their adding.
  double time_ = 0;
  bool owned_;
};

/// Null for a sequence that has ended, to which adding does nothing.
SequenceTimeline* AsSequence(const std::shared_ptr<Timeline>& timeline) {
  if (!timeline) return nullptr;
  auto* sequence = dynamic_cast<SequenceTimeline*>(timeline.get());
  if (!sequence) throw std::logic_error("only a Sequence() takes steps");
  return sequence->IsKilled() ? nullptr : sequence;
}

}  // namespace

Tween Sequence(Owner owner) {
  return Launch(std::make_shared<SequenceTimeline>(true), owner.object);
}

Tween Sequence() { return Launch(std::make_shared<SequenceTimeline>(false)); }

Tween Tween::Append(const Tween& step) const {
  SequenceTimeline* sequence = AsSequence(timeline_);
  // An ended sequence takes no steps, so the step is killed rather than left to play by itself.
  sequence ? sequence->Add(sequence->duration, step.timeline_) : step.Kill();
  return *this;
}

Tween Tween::Join(const Tween& step) const {
  SequenceTimeline* sequence = AsSequence(timeline_);
  // Begins together with the step added last, after that step's delay.
  sequence ? sequence->Add(sequence->joinPoint, step.timeline_) : step.Kill();
  return *this;
}

Tween Tween::Insert(float at, const Tween& step) const {
  SequenceTimeline* sequence = AsSequence(timeline_);
  sequence ? sequence->Add(at, step.timeline_) : step.Kill();
  return *this;
}

Tween Tween::Wait(float seconds) const { return After(seconds, nullptr); }

Tween Tween::Call(Action action) const { return After(0, std::move(action)); }

Tween Tween::After(float seconds, Action action) const {
  // A wait is a delayed call without an action: it takes up time at the end, and so moves what is
  // appended next.
  return Append(DelayedCall(seconds, std::move(action)));
}

Tween Tween::PrependWait(float seconds) const {
  // Moves all steps alike: a wait of 1 turns starts of 0 and 2 into 1 and 3. Steps appended later
  // follow on, as the duration grows too.
  if (SequenceTimeline* sequence = AsSequence(timeline_)) sequence->Shift(seconds);
  return *this;
}

}  // namespace engine
