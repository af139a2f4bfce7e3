#pragma once

#include "engine/ui/control.hpp"

namespace engine {

/// A silent button, for the slots of lists.
class Button : public Control, public PointerClickHandler {
 public:
  Event<> clicked;

  void OnPointerClick(const PointerEvent&) override {
    if (interactable) clicked.Raise();
  }
};

}  // namespace engine
