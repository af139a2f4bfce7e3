/*
 * Counts the cases that meet all conditions and, on a long press, removes them from the bag in one
 * go. IsTarget is the single test behind both the number shown and the removal, so the two agree.
 */
#include "base/storage/bulk_trash/gimlo_case_sort_trash.hpp"

#include <algorithm>

#include "base/storage/bulk_trash/condition_slots.hpp"
#include "base/storage/trash_rules.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_items.hpp"

namespace game {

void gimloCaseSortTrash::InitSet() {
  trashButton->OnLongPressListener.Subscribe(this, &gimloCaseSortTrash::Trash);
  for (const auto& condition : conditionSlots) {
    condition->InitSet();
    condition->OnChangeListener.Subscribe(this, &gimloCaseSortTrash::UpdateTarget);
  }
}

void gimloCaseSortTrash::Open() {
  StorageList::Open();
  // The bag may have changed since the last visit while the settings stayed, so texts and count
  // are renewed at each opening.
  for (const auto& condition : conditionSlots) condition->UpdateDisplay();
  UpdateTarget();
}

bool gimloCaseSortTrash::IsTarget(const GimloCaseInfo& gimloCase) const {
  // MayTrash comes first, so no setting can reach a favourite. With no conditions at all, all_of
  // is true and every other case would be a target.
  return MayTrash(gimloCase) && std::ranges::all_of(conditionSlots, [&](const auto& condition) {
           return condition->IsTrashTarget(gimloCase);
         });
}

void gimloCaseSortTrash::UpdateTarget() {
  const auto targets = std::ranges::count_if(
      GeneralBagGimloCase::CaseBag(), [this](const GimloCasePtr& item) { return IsTarget(*item); });
  targetText->SetVariable("Target", static_cast<int>(targets))
      .SetVariable("Sum", GeneralBagGimloCase::GetContentsSum());
  trashButton->SetInteractable(targets > 0);
}

void gimloCaseSortTrash::Trash() {
  // Builds the list of cases that stay and hands it over whole.
  ItemList<GimloCaseInfo> kept = GeneralBagGimloCase::GetGimloCaseInfoList();
  std::erase_if(kept, [this](const GimloCasePtr& item) { return IsTarget(*item); });
  GeneralBagGimloCase::ChangeAllInfo(std::move(kept));
  SoundManager::PlayOneShot(SoundList::Entity().trashSound);
  UpdateTarget();
}

}  // namespace game
