/*
 * Implements the controls of a filter window: a section of value buttons with an "All" button, and
 * a switch between And and Only. Changes by the player update the control first and then raise
 * OnEditListener, so listeners read the new state. ResetToDefault changes the state without
 * raising it, and a caller that needs listeners told must do so itself.
 */
#include "menu/filters/filter_components.hpp"

#include <algorithm>

#include "core/buttons/custom_button.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/layout.hpp"
#include "menu/filters/select_button.hpp"

namespace game {

void filterSectionBase::InitSet() {
  selectButtonAll->OnClickListener.Subscribe(this, [this] {
    ResetToDefault();
    OnEditListener.Raise();
  });
  // Button positions are the value indexes used everywhere else, so buttons are appended in order,
  // and InitSet must run only once.
  for (int index = 0; index < DataSum(); ++index) {
    const Creation creation;
    selectButtonNormal& button = buttonTemplate(*buttonListParent, index);
    button.OnClickListener.Subscribe(this, &filterSectionBase::OnSelectionChanged);
    selectButtons_.emplace_back(button);
  }
  RefreshLayout(*buttonListParent);
  ResetToDefault();
}

bool filterSectionBase::AllButtonSelected() const { return selectButtonAll->Selected(); }

// While "All" is lit no value button is, so this is false for every index; ask AllButtonSelected
// first.
bool filterSectionBase::IsSelected(int index) const {
  return index >= 0 && index < std::ssize(selectButtons_) && selectButtons_[index]->Selected();
}

int filterSectionBase::SelectedCount() const {
  return static_cast<int>(
      std::ranges::count_if(selectButtons_, [](const auto& button) { return button->Selected(); }));
}

void filterSectionBase::CheckUnlock() {
  for (int index = 0; index < DataSum(); ++index) {
    // Only ever unlocks; a button is not locked again here.
    if (IsUnlocked(index)) selectButtons_[index]->Unlock();
  }
}

void filterSectionBase::ResetToDefault() {
  selectButtonAll->SetSelected(true);
  for (const auto& button : selectButtons_) button->SetSelected(false);
  UpdateCountText();
}

void filterSectionBase::OnSelectionChanged() {
  // Turning off the last value button lights "All" again.
  selectButtonAll->SetSelected(SelectedCount() == 0);
  UpdateCountText();
  OnEditListener.Raise();
}

void filterSectionBase::UpdateCountText() {
  const int count = SelectedCount();
  // Lighting every button by hand also reads as "All", though the section still counts as edited.
  if (AllButtonSelected() || count == DataSum()) {
    countText->SetVariable("Value", LocString("DataList", "All"));
  } else {
    countText->SetVariable("Value", count);
  }
}

void filterAndOnlyButton::InitSet() {
  ResetToDefault();
  button->OnClickListener.Subscribe(this, [this] {
    Set(andOnlyStats_ == AndOnlyStats::And ? AndOnlyStats::Only : AndOnlyStats::And);
    OnEditListener.Raise();
    OnButtonClickListener.Raise();
  });
}

bool filterAndOnlyButton::Passes(int chosen, int count) const {
  // An item with values 2 and 3 against a choice of 2 alone has chosen 1 and count 2: And passes
  // it, Only does not. An item with no values passes Only, as 0 equals 0, but not And.
  return andOnlyStats_ == AndOnlyStats::And ? chosen > 0 : chosen == count;
}

void filterAndOnlyButton::Set(AndOnlyStats stats) {
  andOnlyStats_ = stats;
  const char* key = stats == AndOnlyStats::Only ? "OnlyButtonBase" : "AndButtonBase";
  buttonText->SetText(LocString("DataList", key).With("Value", targetLocStr));
}

}  // namespace game
