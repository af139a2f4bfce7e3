/*
 * Builds equipment and puts it straight into the bags and slots of the loaded state, without any
 * menu. Enchants are looked up by label, and blessings are found through their enchant.
 */
#include "support/game/equip_samples.hpp"

#include <stdexcept>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/common/common_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game {

// Searches all ids in turn; the result holds the id, not the label. An unknown label throws, so a
// misspelt one cannot pass unnoticed.
EnchantStats Enchant(std::string_view label, int lv) {
  for (int id = 0; id < EnchantDataList::Entity().DataSum(); ++id) {
    if (EnchantDataList::Get(id)->DataLabel == label) return {id, lv};
  }
  throw std::invalid_argument("There is no enchant " + std::string(label));
}

const OreBlessData* BlessingOf(std::string_view enchantLabel) {
  return OreBlessDataList::Entity().GetBless(Enchant(enchantLabel).GetEnchantData());
}

void EquipGimlo(int atk, int cost, std::vector<EnchantStats> enchants, EquipNumber set) {
  // A reference to the slot itself, so the assignment below replaces what is equipped there.
  GimloPtr& slot = CommonData::Entity().GetEquipGimlo(set, EquipIndex::Zero);
  // The old gimlo must be unequipped while the slot still points to it.
  if (slot) slot->Unequip();
  slot = std::make_shared<GimloInfo>(atk, cost, 1, std::move(enchants),
                                     std::vector{OreDataList::Get(1)});
  slot->Equip(set, EquipIndex::Zero);
  GeneralBagGimlo::Add(slot);
}

void EquipTotems(const std::vector<const TotemData*>& totems) {
  // Goes over the slots and not the list: slots past the end of the list are emptied, and totems
  // beyond the last slot are ignored.
  for (size_t i = 0; i < TotemSetInfo::kSlots.size(); ++i) {
    TotemSetInfo::SetInfo(TotemSetInfo::kSlots[i], i < totems.size() ? totems[i] : nullptr);
  }
}

void EquipBlessings(const std::vector<const OreBlessData*>& blessings) {
  const auto treeCase = std::make_shared<OreTreeCaseInfo>(
      BoolGrid(OreTreeCaseInfo::CaseWidth, OreTreeCaseInfo::CaseHeight, true));
  for (int i = 0; const OreBlessData* blessing : blessings) {
    // Ores stand three cells apart, two to a row: blessings 0 to 3 go to (0, 0), (3, 0), (0, 3)
    // and (3, 3).
    treeCase->SetOre(Cell(i % 2, i / 2) * 3, blessing->oreData(), false);
    ++i;
  }
  GeneralBagOreTreeCase::AddCase(treeCase);
  OreTreeCaseSetInfo::Equip(treeCase);
}

}  // namespace game
