#pragma once

#include <functional>
#include <vector>

#include "core/game.hpp"
#include "engine/locale/locale.hpp"
#include "engine/ui/scroll_view.hpp"

namespace game {

class homeBagListSlotBase;

/// Fills a scroll view with any number of equal rows, by keeping slots only for the rows near the
/// scroll position and handing them on as it scrolls. The slot of item 7 is named "slot_7".
class ListRows : public Component {
 public:
  static constexpr float kGap = 12;

  /// The rows that are shown at a scroll position: from 10 before the centre row to 20 after it.
  /// Empty, with `last` below `first`, when there are no rows.
  struct Window {
    int centre = 0;
    int first = 0;
    int last = -1;
  };
  /// `position` runs from 1 at the top to 0 at the bottom.
  static Window WindowAt(int count, float position);
  Window ShownWindow() const;

  Ref<ScrollView> scroll;
  Template<homeBagListSlotBase> slotTemplate;
  float slotHeight = 0;
  /// Shown while there are no rows.
  Ref<Node> emptyNote;

  /// Draws the item at the slot's `slotIndex`.
  std::function<void(homeBagListSlotBase&)> fillSlot;
  Event<int> OnClickSlotListener;

  /// Draws all rows anew. The scroll position stays as far as the new length allows.
  void SetCount(int count);
  void Redraw();
  void ScrollToTop();
  void CentreOn(int index);
  /// Null for a row that is out of view.
  homeBagListSlotBase* SlotAt(int index) const;

  void OnCreate() override;
  void OnLateUpdate() override { ShowRowsInView(); }

 private:
  float Pitch() const { return slotHeight + kGap; }
  float Offset() const;
  void SetOffset(float offset);
  void AddSlot();
  void ShowRowsInView();

  std::vector<Ref<homeBagListSlotBase>> slots_;
  int count_ = 0;
};

}  // namespace game
