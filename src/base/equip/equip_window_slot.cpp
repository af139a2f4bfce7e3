/*
 * Fills the card of one equip set from its cells and from the totals kept for the set. SetDisplay
 * is the full refresh: it settles the lock state and gimlo of each slot, then the totals, then the
 * enchant list, and last the note for an empty list, which is read back from that text. The two
 * enchant setters replace the text alone, so a focus can come and go without a full refresh.
 */
#include "base/equip/equip_window_slot.hpp"

#include <fmt/core.h>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

constexpr Color kClosedTint = Color::Hex(0xaaaaaa);

using StatTexts = std::array<std::string, equipWindowSlot::kStatCount>;

// The order must match `statsTexts`, which is filled by index. Both speeds are shown as the
// difference from 100, so 120 gives "+20%" and 100 gives "+0%"; a light area of 3 gives "+2".
StatTexts StatsOf(const equipInfo& set) {
  return {fmt::format("{:+}%", set.SpeedMove - 100), fmt::format("{:+}%", set.CalcSpeedDig() - 100),
          fmt::format("{}%", set.CriticalPer),       fmt::format("{}%", set.CalcCriticalMulti()),
          fmt::format("{:+}", set.LightArea - 1),    fmt::format("{:+}", set.BombAreaPlus),
          fmt::format("{:+}", set.TorchAreaPlus)};
}

}  // namespace

bool equipWindowSlot::JudgeGimloEnchantOrderUsable() {
  return EquipCell{EquipNumber::Zero, EquipIndex::One}.IsOpen();
}

void equipWindowSlot::SetDisplay(EquipNumber equipNumber, bool enchaOrderByGroup) {
  for (int i = 0; i < kEquipIndexCount; ++i) {
    const EquipCell cell{equipNumber, static_cast<EquipIndex>(i)};
    const GimloSlot& slot = slots[i];
    // A closed cell is never asked for its gimlo. Closed and empty cells both end up null here,
    // which hides the gimlo view below.
    const GimloPtr gimlo = cell.IsOpen() ? cell.Gimlo() : nullptr;
    slot.frame->SetColor(cell.IsOpen() ? kWhite : kClosedTint);
    slot.lockOb->SetActive(!cell.IsOpen());
    slot.unlockOb->SetActive(cell.IsOpen());
    slot.gimlo->GetNode().SetActive(gimlo != nullptr);
    if (gimlo) slot.gimlo->SetDisplay(*gimlo);
  }
  SetGimloDisplay(equipNumber);
  SetEnchaTextNormal(equipNumber, enchaOrderByGroup);
  noEnchantsOb->SetActive(enchantText->Text().empty());
}

void equipWindowSlot::SetGimloDisplay(EquipNumber equipNumber) {
  const equipInfo* set = playerEquipInfo::Entity().InfoByNumber(equipNumber);
  atkText->SetText(set ? std::to_string(set->Atk) : "-");
  gimloCostComponent->SetCost(set ? set->Cost : 0);
  // Without a set the texts are default strings, so the stat labels are blanked instead of keeping
  // the numbers of the set shown before.
  const StatTexts stats = set ? StatsOf(*set) : StatTexts();
  for (int i = 0; i < kStatCount; ++i) statsTexts[i]->SetText(stats[i]);
}

// Flips each side by itself, so exactly one is visible only if they start out in opposite states.
void equipWindowSlot::SwitchDetailDisplay() {
  enchantOb->SetActive(!enchantOb->IsActive());
  statsOb->SetActive(!statsOb->IsActive());
}

void equipWindowSlot::SetEnchaTextNormal(EquipNumber equipNumber, bool enchantOrderByGroup) {
  enchantText->SetText(EnchantListText(equipNumber, enchantOrderByGroup));
}

void equipWindowSlot::SetEnchaTextFocus(EquipNumber equipNumber, bool enchantOrderByGroup,
                                        EquipIndex focusIndex) {
  enchantText->SetText(EnchantListText(equipNumber, enchantOrderByGroup, focusIndex));
}

}  // namespace game
