#pragma once

#include "engine/ui/control.hpp"

namespace engine {

/// A switch that a click flips.
class Toggle : public Control, public PointerClickHandler {
 public:
  /// Both optional: shown while the toggle is on, and while it is off.
  Ref<Node> onMark;
  Ref<Node> offMark;
  Event<bool> changed;

  bool IsOn() const { return on_; }
  /// Raises `changed` if the state is new.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnFirstFrame() override;

 private:
  bool on_ = false;
};

}  // namespace engine
