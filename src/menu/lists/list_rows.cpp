/*
 * Turns a scroll position into a range of item indices and shares a small pool of slots among
 * them. A slot's `slotIndex` is the whole record of who shows what, with -1 for a spare one.
 * `ShowRowsInView` runs in every late update and after each jump; it frees slots that left the
 * range and fills only the rows that lack one. Changed content therefore shows only after
 * `Redraw`, which frees all slots first.
 */
#include "menu/lists/list_rows.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/button.hpp"
#include "menu/lists/home_bag_list_slot.hpp"

namespace game {
namespace {

constexpr int kRowsBeforeCentre = 10;
constexpr int kRowsAfterCentre = 20;

}  // namespace

ListRows::Window ListRows::WindowAt(int count, float position) {
  if (count <= 0) return {};
  // Halves go to the even row.
  const float centre = std::nearbyint((1 - position) * static_cast<float>(count));
  // With 100 rows at position 0.5 the centre is 50 and the window runs from 40 to 70; at the top
  // it is 0 to 20. Position 0 gives 100, which the clamp brings back to row 99.
  Window window;
  window.centre = std::clamp(static_cast<int>(centre), 0, count - 1);
  window.first = std::max(window.centre - kRowsBeforeCentre, 0);
  window.last = std::min(window.centre + kRowsAfterCentre, count - 1);
  return window;
}

ListRows::Window ListRows::ShownWindow() const {
  return WindowAt(count_, scroll->NormalizedPosition());
}

void ListRows::OnCreate() {
  // Rows already shown hold text in the former language, so they are all filled again.
  Locale::changed.Subscribe(this, [this](Locale) {
    if (IsLive()) Redraw();
  });
}

void ListRows::SetCount(int count) {
  // Read before the height changes, then set again so that it is clamped to the new length.
  const float offset = Offset();
  count_ = count;
  emptyNote->SetActive(count == 0);
  // Each row brings the gap above it, and one more closes the end: 3 rows of height 100 need 3 ×
  // 112 + 12 = 348.
  scroll->content->SetHeight(static_cast<float>(count) * Pitch() + kGap);
  SetOffset(offset);
  Redraw();
}

void ListRows::Redraw() {
  for (const auto& slot : slots_) slot->slotIndex = -1;
  ShowRowsInView();
}

void ListRows::ScrollToTop() {
  SetOffset(0);
  ShowRowsInView();
}

void ListRows::CentreOn(int index) {
  // For row 2 of height 100 the middle lies at 12 + 224 + 50 = 286, so a viewport of 400 is
  // scrolled to 86. Near either end `SetOffset` clamps this and the row sits off the middle.
  const float middle = kGap + static_cast<float>(index) * Pitch() + slotHeight / 2;
  SetOffset(middle - scroll->viewport->Size().y / 2);
  ShowRowsInView();
}

homeBagListSlotBase* ListRows::SlotAt(int index) const {
  // Without the test for `index >= 0`, asking for -1 would return a spare slot.
  const auto found = std::ranges::find_if(
      slots_, [index](const auto& slot) { return index >= 0 && slot->slotIndex == index; });
  return found == slots_.end() ? nullptr : found->Get();
}

float ListRows::Offset() const { return scroll->content->AnchoredPosition().y; }

void ListRows::SetOffset(float offset) {
  // Is 0 when the content is shorter than the viewport, which pins a short list to the top.
  const float end = std::max(scroll->content->Size().y - scroll->viewport->Size().y, 0.f);
  scroll->StopMoving();
  scroll->content->SetAnchoredPosition({0, std::clamp(offset, 0.f, end)});
}

void ListRows::AddSlot() {
  homeBagListSlotBase& slot = Instantiate(slotTemplate, *scroll->content);
  // The index is read at the time of the click, since the slot may show a different item by then.
  slot.GetNode().Add<Button>().clicked.Subscribe(
      this, [this, row = Ref(slot)] { OnClickSlotListener.Raise(row->slotIndex); });
  slots_.emplace_back(slot);
}

void ListRows::ShowRowsInView() {
  // The window covers the view on every list; a row in view is kept shown even if it did not.
  const auto rowAt = [this](float depth) { return static_cast<int>(depth / Pitch()); };
  const Window window = ShownWindow();
  const int first = std::min(window.first, std::max(rowAt(Offset()), 0));
  // One past the last row. The cap at `count_` makes the range empty when there are no rows.
  const int end =
      std::min(std::max(window.last, rowAt(Offset() + scroll->viewport->Size().y)) + 1, count_);

  // Frees slots before new ones are added, so the pool grows only when the range is larger than
  // the pool.
  for (const auto& slot : slots_) {
    if (slot->slotIndex < first || slot->slotIndex >= end) slot->slotIndex = -1;
  }
  while (std::ssize(slots_) < end - first) AddSlot();

  // Can move forward only, as slots passed over are in use and remain so. The pool is at least as
  // large as the range, so a spare is found for every missing row.
  auto spare = slots_.begin();
  for (int index = first; index < end; ++index) {
    if (SlotAt(index)) continue;
    while ((*spare)->slotIndex >= 0) ++spare;
    homeBagListSlotBase& slot = **spare;
    // Set before `fillSlot`, which finds the item by this index.
    slot.slotIndex = index;
    const float depth = kGap + static_cast<float>(index) * Pitch() + slotHeight / 2;
    slot.GetNode().SetName("slot_" + std::to_string(index)).SetAnchoredPosition({0, -depth});
    fillSlot(slot);
  }
  for (const auto& slot : slots_) {
    Node& node = slot->GetNode();
    // The test for an active node renames a slot once, when it drops out, and not in every frame.
    if (slot->slotIndex < 0 && node.IsActive()) node.SetName("spare");
    node.SetActive(slot->slotIndex >= 0);
  }
}

}  // namespace game
