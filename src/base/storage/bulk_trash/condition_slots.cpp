/*
 * Decides for each condition of the bulk trash whether a case meets it, and keeps the card's texts
 * in step with its controls. A moved slider, a pressed type button or a closed enchant window ends
 * in ChangeValue, which refreshes the card and then tells the listeners.
 */
#include "base/storage/bulk_trash/condition_slots.hpp"

#include <fmt/core.h>

#include "base/storage/bulk_trash/type_condition_detail.hpp"
#include "core/kit/buttons.hpp"
#include "core/util/enum_method.hpp"
#include "core/widgets/double_slider.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {

void ConditionSlot::ChangeValue() {
  UpdateDisplay();
  OnChangeListener.Raise();
}

void RangeConditionSlot::InitSet() {
  slider->OnValueChanged.Subscribe(this, [this](int, int) { ChangeValue(); });
}

bool RangeConditionSlot::InRange(int value) const {
  return slider->Value0() <= value && value <= slider->Value1();
}

void conditionSlot_cost::UpdateDisplay() {
  costRows[0]->SetCost(slider->Value0());
  costRows[1]->SetCost(slider->Value1());
}

bool conditionSlot_cost::IsTrashTarget(const GimloCaseInfo& gimloCase) const {
  return InRange(gimloCase.baseCost);
}

void conditionSlot_grid::UpdateDisplay() {
  rangeText->SetText(fmt::format("{}~{}", slider->Value0(), slider->Value1()));
}

bool conditionSlot_grid::IsTrashTarget(const GimloCaseInfo& gimloCase) const {
  return InRange(gimloCase.OpenGridCount());
}

void conditionSlot_type::InitSet() {
  typeButton->OnClickListener.Subscribe(this, [this] {
    typeKind_ = EnumMethod::ShiftPlus(typeKind_);
    ChangeValue();
  });
  detailButton->OnClickListener.Subscribe(this, [this] { typeConditionDetail->Open(); });
  typeConditionDetail->InitSet();
  // Choices made inside the window are reported once, when it closes, and not at each press.
  typeConditionDetail->OnCloseListener.Subscribe(this, [this] { ChangeValue(); });
}

void conditionSlot_type::UpdateDisplay() {
  const bool withEnchants = typeKind_ != TypeKind::Normal;
  // The text key is built from the enumerator's name, as in "Type_Both", so renaming an enumerator
  // also needs a new key in the table.
  kit::CaptionOf(*typeButton)
      .SetText(LocString("Building_Storage", fmt::format("Type_{}", EnumMethod::Name(typeKind_))));
  detailButton->SetInteractable(withEnchants);
  countText->SetVariable("Value", typeConditionDetail->typeDetailList->ChosenCount());
  countText->GetNode().SetActive(withEnchants);
}

bool conditionSlot_type::IsTrashTarget(const GimloCaseInfo& gimloCase) const {
  // A plain case passes for Normal and Both. With Both set and enchant 3 not chosen, plain cases
  // pass while a case with enchant 3 fails.
  if (!gimloCase.hasBEn) return typeKind_ != TypeKind::Encha;
  return typeKind_ != TypeKind::Normal &&
         typeConditionDetail->typeDetailList->IsChosen(gimloCase.bEnSts.id);
}

}  // namespace game
