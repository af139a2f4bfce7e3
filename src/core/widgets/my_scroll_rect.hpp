#pragma once

#include "core/game.hpp"
#include "engine/ui/scroll_view.hpp"

namespace game {

/// A scroll view that tells when a drag starts and ends, and that can let go of the finger.
class myScrollRect : public ScrollView {
 public:
  Event<> StartScrollEvent;
  Event<> EndScrollEvent;

  /// Ends the drag as if the finger had been lifted, and keeps the content from gliding on.
  void StopScroll();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace game
