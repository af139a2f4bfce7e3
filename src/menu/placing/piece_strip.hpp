#pragma once

#include "core/game.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class myScrollRect;
class StripSlot;

/// The row of pieces below a grid. Dragging sideways scrolls it; dragging a slot up over its edge
/// takes that slot's piece out, once for each press.
class PieceStrip : public Component {
 public:
  Ref<game::myScrollRect> myScrollRect;
  /// How far below the node's top edge a finger counts as having left the strip.
  float borderInset = 0;

  void SelectSlot(StripSlot& slot) { selectedSlot_ = slot; }
  void UnselectSlot() { selectedSlot_ = nullptr; }

 protected:
  /// Overrides call these.
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { UnselectSlot(); }

 private:
  Ref<StripSlot> selectedSlot_;
};

/// One piece on offer, anywhere below a `PieceStrip`. Its node must catch touches.
class StripSlot : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  /// Puts the piece in the player's hand. The strip plays the sound.
  virtual void TakeOut() = 0;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace game
