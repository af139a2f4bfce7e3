#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.hpp"

namespace engine {

class Node;

/// What a `Tween` handle points at: delay, loops, callbacks and life. A subclass says what one
/// play shows; by itself this shows nothing and only lets time pass. Internal to the tween module.
class Timeline {
 public:
  /// One move through time, shared by a sequence and its steps. A callback that kills, rewinds or
  /// completes the outermost timeline interrupts it.
  struct Pass {
    const Timeline& root;
    uint32_t epoch;
    bool silent;

    bool IsInterrupted() const { return root.epoch_ != epoch; }
    Pass Silent() const { return {root, epoch, true}; }
    /// False when the pass must not go on.
    bool Call(const Action& action) const;
  };

  /// Sums of frame times miss round durations by a hair; within this, a moment counts as reached.
  static constexpr double kSlack = 1e-5;

  explicit Timeline(float seconds);
  virtual ~Timeline() = default;
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  double duration;  ///< Of one play.
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  bool unscaled = false;
  bool relative = false;
  bool bySpeed = false;
  bool kept = false;
  bool paused = false;
  bool nested = false;
  std::vector<ObjectId> owners;
  /// The node whose look is all that this changes, if that is so. An endless loop without
  /// callbacks leaves such a node alone while it is hidden, counting the time only, and shows the
  /// moment that it has reached as soon as the node is shown.
  const Node* shows = nullptr;
  Action onStart;
  Action onUpdate;
  Action onLoop;
  Action onComplete;

  bool IsKilled() const;
  bool IsComplete() const { return complete_; }
  bool IsSpent() const { return IsKilled() || (complete_ && !kept); }
  bool HasMoved() const { return position_.has_value(); }
  double TotalDuration() const { return duration * loops; }

  /// Turns a speed into a duration, for the distance as it is now.
  void ResolveSpeed();
  void Advance(float seconds);
  bool IsResting() const { return resting_; }
  /// Shows the moment that a resting loop has reached, and has it play on as before.
  void Wake();
  void Kill();
  void Complete();
  void Rewind();
  /// Lets go of everything that callbacks have captured.
  virtual void Release();

  /// Goes to `time` after the end of the delay.
  void Seek(double time, const Pass& pass);
  /// Goes back to before the start.
  void Reset(const Pass& pass);

 protected:
  /// Reads the start value.
  virtual void Begin() {}
  virtual double Distance() { return 0; }
  /// Shows the moment `progress` of one play, already eased.
  virtual void Show(double /*progress*/, const Pass& /*pass*/) {}
  virtual void ShowStart(const Pass& pass) { Show(0, pass); }

 private:
  /// A play and how much of it (0..1) has gone by.
  struct Position {
    int64_t loop = 0;
    double fraction = 0;
  };

  Position Locate(double time) const;
  bool IsBackwards(int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  void ShowAt(Position position, const Pass& pass);
  bool Start(const Pass& pass);
  bool FinishLoop(const Pass& pass);
  bool MayRest() const;

  std::optional<Position> position_;
  double elapsed_ = 0;
  int64_t startFrame_;
  uint32_t epoch_ = 0;
  bool begun_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool resting_ = false;
};

/// Hands a new timeline to the frame loop.
Tween Launch(std::shared_ptr<Timeline> timeline);
/// The same with an owner; without one it gives an empty handle.
Tween Launch(std::shared_ptr<Timeline> timeline, const Object* owner);

}  // namespace engine
