/*
 * Lets the player pick which bonus enchants the bulk trash takes. The list extends the filter
 * menu's enchant section, and the window raises OnCloseListener so that the type condition can
 * take up the new choice.
 */
#include "base/storage/bulk_trash/type_condition_detail.hpp"

#include "core/buttons/custom_button.hpp"
#include "engine/text/label.hpp"
#include "menu/filters/select_button.hpp"

namespace game {
namespace {

constexpr float kWindowTime = 0.2f;

}  // namespace

bool typeDetailList::IsChosen(int enchantID) const {
  return AllButtonSelected() ? IsUnlocked(enchantID) : IsSelected(enchantID);
}

int typeDetailList::ChosenCount() const {
  return AllButtonSelected() ? UnlockedDataSum() : SelectedCount();
}

int typeDetailList::UnlockedDataSum() const {
  int count = 0;
  // Relies on enchant IDs running from 0 to DataSum() - 1; each unlocked one adds 1.
  for (int id = 0; id < DataSum(); ++id) count += IsUnlocked(id);
  return count;
}

void typeDetailList::InitSet() {
  filterSectionEnchant::InitSet();
  reverseButton->OnClickListener.Subscribe(this, &typeDetailList::Reverse);
}

void typeDetailList::CheckUnlock() {
  filterSectionEnchant::CheckUnlock();
  UpdateCountText();
}

void typeDetailList::UpdateCountText() {
  const int unlocked = UnlockedDataSum();
  countText->SetVariable("Target", ChosenCount()).SetVariable("Sum", unlocked);
  // Reversing a full choice would leave nothing chosen, so the button is off then. With 12
  // enchants unlocked, 12 selected disables it, while 11 leaves it on.
  reverseButton->SetInteractable(!AllButtonSelected() && SelectedCount() != unlocked);
}

void typeDetailList::Reverse() {
  for (const auto& button : selectButtons_) {
    // Locked enchants are passed over, so reversing cannot select them.
    if (button->Unlocked()) button->SetSelected(!button->Selected());
  }
  OnSelectionChanged();
}

void typeConditionDetail::InitSet() {
  BuildingMenuSubWindow::InitSet();
  typeDetailList->InitSet();
  closeButton->OnClickListener.Subscribe(this, &typeConditionDetail::Close);
}

void typeConditionDetail::Open() {
  OpenWindow(nullptr, kWindowTime);
  // Enchants may have been unlocked since the last opening.
  typeDetailList->CheckUnlock();
}

void typeConditionDetail::Close() {
  CloseWindow(kWindowTime);
  OnCloseListener.Raise();
}

}  // namespace game
