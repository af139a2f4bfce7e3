/*
 * Fills a gimlo card from the item's data. The fields must already be set, as BuildGimloCard does;
 * only mysetText may be empty.
 */
#include "menu/cards/gimlo_slot_display.hpp"

#include "core/text/text_variables.hpp"
#include "engine/text/label.hpp"
#include "menu/cards/preset_badge.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {

void gimloSlotDisplay::UpdateDisplay(const GimloInfo& info) {
  gimloImage->SetDisplay(info);
  stars->SetDisplay(info);
  atkText->SetText(std::to_string(info.Atk));
  gimloCostComponent->SetCost(info.Cost);

  equipOb->SetActive(info.IsEquiped());
  if (info.IsEquiped()) {
    const auto [set, slot] = info.GetEquipStats();
    // Set and slot count from 0, but players see them from 1: set 0, slot 2 reads as 1 and 3.
    equipText->SetVariable("value0", static_cast<int>(set) + 1)
        .SetVariable("value1", static_cast<int>(slot) + 1);
  }

  // The ids and levels are parallel lists, matched by position.
  const auto enchants = std::make_shared<EnchantListVar>();
  enchants->enchaIDList = info.GetEnchanIDs();
  enchants->enchaLvList = info.GetEnchanLevels();
  enchaText->SetVariable("Value", enchants);

  if (mysetText) ShowPresetOf(*mysetText, info);
}

}  // namespace game
