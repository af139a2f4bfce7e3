/*
 * Runs the cards shared by all catalog pages. `InitSet` makes one card per record, and opening the
 * page or changing the language refreshes them all through `UpdateSlots`.
 */
#include "board/catalog/catalog_page.hpp"

#include <fmt/core.h>

#include "core/widgets/manual_layout.hpp"
#include "engine/ui/scroll_view.hpp"

namespace game {

void dicSlot::UpdateSlot() {
  // Uncovering goes one way: once `opened_` is set, `IsOpen` is not asked again. A newly opened
  // card falls through to `UpdateDisplay`, so it shows current values at once.
  if (!opened_) {
    if (!IsOpen()) return;
    opened_ = true;
    OpenSlot();
  }
  UpdateDisplay();
}

void dicSlot::OpenSlot() {
  contentOb->SetActive(true);
  coverOb->SetActive(false);
}

void dicSlot::SwitchStats() {
  // The second line reads the state just set by the first, so exactly one of the two is active
  // afterwards, even if both were before.
  contentOb->SetActive(coverOb->IsActive());
  coverOb->SetActive(!contentOb->IsActive());
}

void dictionaryContentsBase::InitSet() {
  Node& content = *scrollView->content;
  for (int i = 0; i < SlotSum(); ++i) {
    dicSlot& slot = Instantiate(slotTemplate, content);
    slot.GetNode().SetName(fmt::format("card_{}", i));
    slot.InitSet(i);
    dicSlots_.emplace_back(slot);
  }
  if (auto* layout = content.Get<ManualVerticalLayout>()) layout->SetLayout();
}

void dictionaryContentsBase::OpenWindow() {
  SubBoardMenuContentsBase::OpenWindow();
  UpdateSlots();
  // Paired with the unsubscribe in `CloseWindow`, so a closed page does not follow language
  // changes; the refresh above catches up on reopening.
  Locale::changed.Subscribe(this, &dictionaryContentsBase::OnChangeLocale);
}

void dictionaryContentsBase::CloseWindow() {
  SubBoardMenuContentsBase::CloseWindow();
  Locale::changed.Unsubscribe(this);
}

void dictionaryContentsBase::UpdateSlots() {
  for (const Ref<dicSlot>& slot : dicSlots_) slot->UpdateSlot();
}

void dictionaryContentsBase::ScrollToSlot(int index) {
  // The index is checked here because `ScrollNextFrame` uses it unchecked.
  if (HasSlot(index)) StartRoutine(ScrollNextFrame(index));
}

Routine dictionaryContentsBase::ScrollNextFrame(int index) {
  co_await NextFrame();
  scrollView->CentreOn(dicSlots_[index]->GetNode());
}

}  // namespace game
