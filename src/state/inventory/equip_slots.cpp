/*
 * Keeps the equipped amulet, ore tree case and haniwas as shared pointers to bag records, in one
 * holder for the run. The flags in those records are what InitSet rebuilds the holder from, so it
 * has to run once the bags are filled. Totems differ: their slots are ids written straight into
 * the ruin save and need no rebuilding.
 */
#include "state/inventory/equip_slots.hpp"

#include <algorithm>
#include <utility>

#include "core/data/totem/totem_data.hpp"
#include "engine/base/run.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/save/save_data_ruin.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

struct Equipped {
  AmuletPtr equippedAmuletInfo;
  OreTreeCasePtr equippedOreTreeCase;
  std::array<HaniwaPtr, HaniwaSetInfo::SlotSum> setHaniwas;
};

Equipped& Held() { return RunLocal<Equipped>(); }

/// Puts `item`, which may be null, in the place of what `slot` holds.
template <class Item>
void Wear(std::shared_ptr<Item>& slot, std::shared_ptr<Item> item) {
  // The old flag is cleared before the new one is set, so equipping the item already worn leaves
  // it flagged.
  if (slot) slot->isEquipped = false;
  slot = std::move(item);
  // Tests the slot, since the move has left the parameter empty.
  if (slot) slot->isEquipped = true;
}

}  // namespace

AmuletPtr AmuletSetInfo::EquippedAmuletInfo() { return Held().equippedAmuletInfo; }

void AmuletSetInfo::InitSet() {
  const ItemList<AmuletInfo>& amulets = GeneralBagAmulet::BagList();
  const auto first = std::ranges::find_if(amulets, &AmuletInfo::isEquipped);
  // With several flagged amulets the first in the bag wins; with none, the holder is emptied.
  Held().equippedAmuletInfo = first == amulets.end() ? nullptr : *first;
}

void AmuletSetInfo::Equip(AmuletPtr info) { Wear(Held().equippedAmuletInfo, std::move(info)); }

void AmuletSetInfo::Unequip() { Equip(nullptr); }

OreTreeCasePtr OreTreeCaseSetInfo::GetEquippedCase() { return Held().equippedOreTreeCase; }

void OreTreeCaseSetInfo::InitSet() {
  Held().equippedOreTreeCase = nullptr;
  for (const OreTreeCasePtr& treeCase : GeneralBagOreTreeCase::OreTreeCaseList()) {
    // No break, so the last flagged case in the list wins.
    if (treeCase->isEquipped) Held().equippedOreTreeCase = treeCase;
  }
}

void OreTreeCaseSetInfo::Equip(OreTreeCasePtr info) {
  Wear(Held().equippedOreTreeCase, std::move(info));
}

void OreTreeCaseSetInfo::Unequip() { Equip(nullptr); }

bool OreTreeCaseSetInfo::JudgeBlessIsActive(const OreBlessData* blessData) {
  const OreTreeCasePtr& treeCase = Held().equippedOreTreeCase;
  return treeCase && treeCase->JudgeBlessIsActive(blessData);
}

HaniwaPtr& HaniwaSetInfo::Access(SlotIndex slotIndex) {
  return Held().setHaniwas.at(static_cast<int>(slotIndex));
}

void HaniwaSetInfo::InitSet() {
  Held().setHaniwas = {};
  for (const HaniwaPtr& haniwa : GeneralBagHaniwa::HaniwaBag()) {
    // The saved number is the slot's index; one above 1 makes `at` throw.
    if (haniwa->IsEquipped()) Held().setHaniwas.at(haniwa->equipStats) = haniwa;
  }
}

void HaniwaSetInfo::Equip(SlotIndex slotIndex, HaniwaPtr haniwaInfo) {
  // Must come before the new number is written: for a haniwa already in this slot, it would
  // otherwise reset that number to NOTSETNUM.
  Unequip(slotIndex);
  // Written before the move below empties the pointer. The haniwa must not be null.
  haniwaInfo->equipStats = static_cast<int>(slotIndex);
  Access(slotIndex) = std::move(haniwaInfo);
}

void HaniwaSetInfo::Unequip(SlotIndex slotIndex) {
  // Empties the slot while the local pointer keeps the record for the reset below.
  const HaniwaPtr haniwa = std::exchange(Access(slotIndex), nullptr);
  if (haniwa) haniwa->equipStats = NOTSETNUM;
}

int& TotemSetInfo::Access(SlotIndex slotIndex) {
  return SaveManager::saveDataRuin->settedTotems.at(static_cast<int>(slotIndex));
}

const TotemData* TotemSetInfo::GetInfo(SlotIndex slotIndex) {
  // A negative id never reaches the table lookup.
  return IsSetted(slotIndex) ? TotemDataList::Get(Access(slotIndex)) : nullptr;
}

void TotemSetInfo::SetInfo(SlotIndex slotIndex, const TotemData* totemData) {
  Access(slotIndex) = totemData ? totemData->DataID : -1;
}

}  // namespace game
