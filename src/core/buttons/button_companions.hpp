#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"

namespace game {

/// Binds a builder's calls to the click of the `CustomButton` beside it, on its first frame.
class customButtonSetClick : public Component {
 public:
  std::vector<Action> clickEvent;

 protected:
  void OnFirstFrame() override;
};

/// The same for the long press of a `CustomButtonLongPress`.
class CustomButtonSetLong : public Component {
 public:
  std::vector<Action> clickEvent;

 protected:
  void OnFirstFrame() override;
};

/// Gives the `CustomButton` beside it a stack of actions; each click runs and removes the top one.
class CustomButtonStackEvent : public Component {
 public:
  using ClickMethod = Action;

  void AddEvent(ClickMethod clickMethod) { clickMethods_.push_back(std::move(clickMethod)); }
  /// Throws when the stack is empty.
  void RemoveLatestEvent();
  void OnButtonClickEvent();

 protected:
  void OnFirstFrame() override;

 private:
  std::vector<ClickMethod> clickMethods_;
};

/// Lies over a locked button and answers presses by shaking its padlock.
class buttonLock : public Component {
 public:
  Ref<Node> overlay;
  Ref<Node> padlock;

 protected:
  void OnFirstFrame() override;

 private:
  void Refuse();

  MonoTweenComplete monoTween_;
};

}  // namespace game
