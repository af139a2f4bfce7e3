/*
 * Converts a whole equipment between three forms: what the player has on, a Loadout in memory, and
 * the entries of a preset. Current and Of read into a Loadout, while StoreIn and PutOn write from
 * one. Gimlos, haniwas, the case and the amulet are stored as list indexes, totems by their
 * DataID.
 */
#include "base/presets/loadout.hpp"

#include "base/equip/equip_grid.hpp"
#include "core/data/totem/totem_data.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game {
namespace {

// Turns a flat position into a cell, index first: position kEquipIndexCount - 1 is the last index
// of number 0, and kEquipIndexCount is index 0 of number 1.
EquipCell CellAt(int position) {
  return {static_cast<EquipNumber>(position / kEquipIndexCount),
          static_cast<EquipIndex>(position % kEquipIndexCount)};
}

template <class Item>
int EntryOf(const std::shared_ptr<Item>& item) {
  return item ? item->InListIndex() : MysetInfo::NotSetNum;
}

// Totems are missing here because PutOn overwrites each totem slot, also with null.
void TakeEverythingOff() {
  for (int k = 0; k < Loadout::kGimloCount; ++k) CellAt(k).Unequip();
  for (const auto slot : HaniwaSetInfo::kSlots) HaniwaSetInfo::Unequip(slot);
  OreTreeCaseSetInfo::Unequip();
  AmuletSetInfo::Unequip();
}

}  // namespace

Loadout Loadout::Current() {
  Loadout loadout;
  for (int k = 0; k < kGimloCount; ++k) loadout.gimlos[k] = CellAt(k).Gimlo();
  std::ranges::transform(HaniwaSetInfo::kSlots, loadout.haniwas.begin(), HaniwaSetInfo::Get);
  std::ranges::transform(TotemSetInfo::kSlots, loadout.totems.begin(), TotemSetInfo::GetInfo);
  loadout.oreTreeCase = OreTreeCaseSetInfo::GetEquippedCase();
  loadout.amulet = AmuletSetInfo::EquippedAmuletInfo();
  return loadout;
}

Loadout Loadout::Of(const MysetInfo& myset) {
  Loadout loadout;
  for (int k = 0; k < kGimloCount; ++k) loadout.gimlos[k] = myset.GetGimloInfo(k);
  for (int k = 0; k < HaniwaSetInfo::SlotSum; ++k) loadout.haniwas[k] = myset.GetHaniwaInfo(k);
  for (int k = 0; k < TotemSetInfo::SetSlotSum; ++k) loadout.totems[k] = myset.GetTotemInfo(k);
  loadout.oreTreeCase = myset.GetOreTreeCaseInfo();
  loadout.amulet = myset.GetAmuletInfo();
  return loadout;
}

void Loadout::StoreIn(MysetInfo& myset) const {
  // The transforms write straight into the preset's lists, which must already have room for every
  // slot.
  std::ranges::transform(gimlos, myset.setGimloIndexList.begin(), EntryOf<GimloInfo>);
  std::ranges::transform(haniwas, myset.setHaniwaIndexList.begin(), EntryOf<HaniwaInfo>);
  std::ranges::transform(totems, myset.setTotemIDList.begin(), [](const TotemData* totem) {
    return totem ? totem->DataID : MysetInfo::NotSetNum;
  });
  myset.setOreTreeCaseIndex = EntryOf(oreTreeCase);
  myset.setAmuletIndex = EntryOf(amulet);
}

void Loadout::PutOn() const {
  // Leaving before anything is taken off keeps the current equipment whole. Past this point the
  // first gimlo cell is emptied for a moment, and the check ensures that the loop below fills it
  // again.
  if (!IsUsable()) return;
  // Slots that are null in this loadout are skipped by the steps for gimlos, haniwas, case and
  // amulet, so they end up empty just because everything came off first.
  TakeEverythingOff();
  for (int k = 0; k < kGimloCount; ++k) {
    if (gimlos[k]) CellAt(k).Equip(gimlos[k]);
  }
  for (int k = 0; k < HaniwaSetInfo::SlotSum; ++k) {
    if (haniwas[k]) HaniwaSetInfo::Equip(HaniwaSetInfo::kSlots[k], haniwas[k]);
  }
  for (int k = 0; k < TotemSetInfo::SetSlotSum; ++k)
    TotemSetInfo::SetInfo(TotemSetInfo::kSlots[k], totems[k]);
  if (oreTreeCase) OreTreeCaseSetInfo::Equip(oreTreeCase);
  if (amulet) AmuletSetInfo::Equip(amulet);
}

}  // namespace game
