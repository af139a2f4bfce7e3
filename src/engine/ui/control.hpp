#pragma once

#include <optional>

#include "engine/base/color.hpp"
#include "engine/base/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

class Graphic;

/// What the plain controls share: a switch, and a graphic that darkens while they are pressed.
class Control : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  /// Optional. It gets its own colour back on release.
  Ref<Graphic> pressedGraphic;
  /// While false the control ignores pointers, and still keeps them from what lies behind.
  bool interactable = true;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void Release();

  std::optional<Color> restingColor_;
};

}  // namespace engine
