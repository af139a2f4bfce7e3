#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/tween/animator/animator_state.hpp"

namespace engine {

/// Plays one key-frame state at a time:
///
///     animator.AddState("idle").On("anim", "swing");
///     animator.AddState("swing", 0.6f).Rotation(arm, {{0, 0}, {0.2f, 40}, {0.6f, 0}})
///         .At(0.2f, PlayClang).Then("idle");
///
/// Each time it is shown or enabled it begins again with its first state. Hidden or disabled, it
/// leaves its targets as they are.
class Animator : public Component {
 public:
  /// A factor on time; 0 holds the pose.
  float speed = 1;
  /// Goes on while the game is paused.
  bool unscaled = false;

  AnimatorState& AddState(std::string name, float seconds = 0);

  /// Starts a state from its beginning; an unknown name throws.
  void Play(std::string_view state);
  /// Stays set until a state that has an `On` for it uses it up, or it is reset.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsIn(std::string_view state) const { return state_ && state_->name_ == state; }

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Enter(const AnimatorState& state);
  void FollowTrigger();
  /// Returns the time that is left over for the next state or round.
  float Advance(float seconds);

  std::deque<AnimatorState> states_;
  std::set<std::string> triggers_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0;
  size_t nextEvent_ = 0;
  uint32_t entries_ = 0;  // Tells when an event has changed the state.
  bool resting_ = false;
};

}  // namespace engine
