/*
 * Keeps the equipped gimlos consistent on both sides: the grid in CommonData points at the gimlo,
 * and the gimlo knows its cell. Equip and Unequip update the two together, so a cell should not be
 * written in any other way.
 */
#include "base/equip/equip_grid.hpp"

#include <algorithm>
#include <tuple>

#include "core/data/common/common_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/util/enum_method.hpp"
#include "state/inventory/upgrade_info.hpp"

namespace game {
namespace {

struct FocusEnchaInfo {
  EnchantStats enchantStats;
  bool focus;
};

// Returns a reference into the grid, so an assignment to the result changes the equipment itself.
GimloPtr& Access(EquipNumber number, EquipIndex index) {
  return CommonData::Entity().GetEquipGimlo(number, index);
}

// The negated level puts the higher level first when group and ID are equal.
auto GroupOrder(const FocusEnchaInfo& info) {
  const EnchantStats& enchant = info.enchantStats;
  return std::tuple(enchant.GetEnchantData()->colorGroup, enchant.id, -enchant.lv);
}

}  // namespace

bool EquipCell::IsOpen() const {
  // With two sets, slot 1 of set 0 has the number 0 + 2 * 1 = 2 and opens when the slot count
  // reaches 3.
  return UpgradeInfo::GetCurrentEquipSlotNum() >
         static_cast<int>(number) + kEquipNumberCount * static_cast<int>(index);
}

GimloPtr EquipCell::Gimlo() const { return Access(number, index); }

void EquipCell::Equip(const GimloPtr& gimlo) const {
  if (gimlo->IsEquiped()) {
    // The old cell is cleared first so that the gimlo is never in two cells. This also covers the
    // gimlo's own cell, which is simply emptied and filled again.
    const auto [oldNumber, oldIndex] = gimlo->GetEquipStats();
    Access(oldNumber, oldIndex) = nullptr;
  }
  Unequip();
  Access(number, index) = gimlo;
  gimlo->Equip(number, index);
}

void EquipCell::Unequip() const {
  if (const GimloPtr gimlo = std::exchange(Access(number, index), nullptr)) gimlo->Unequip();
}

std::string EnchantListText(EquipNumber number, bool byGroup, std::optional<EquipIndex> focus) {
  std::vector<FocusEnchaInfo> enchants;
  for (const EquipIndex index : EnumMethod::Values<EquipIndex>()) {
    const GimloPtr& gimlo = Access(number, index);
    if (!gimlo) continue;
    for (const EnchantStats& enchant : gimlo->gimloEnchantStats)
      enchants.push_back({enchant, index == focus});
  }
  if (byGroup) std::ranges::stable_sort(enchants, {}, GroupOrder);

  std::string text;
  for (const FocusEnchaInfo& info : enchants) {
    if (focus) text += info.focus ? "<alpha=#FF>" : "<alpha=#66>";
    text += info.enchantStats.GetEnchantName(true) + ' ';
  }
  return text;
}

}  // namespace game
