/*
 * Builds ore groups from their table records and works out from the saves whether a group has been
 * discovered.
 */
#include "core/data/ore/ore_group_data.hpp"

#include <algorithm>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/saved_progress.hpp"
#include "core/data/table_fields.hpp"

namespace game {

OreGroupData::OreGroupData(const DataValue& record)
    : Data(record),
      oreType(ReadEnum<OreType>(record["oreType"])),
      enchantDatas(record["enchantDatas"].List(EnchantDataList::Read)) {
  // An empty list is refused here, which is what lets other code rely on a group having an enchant
  // to roll.
  record["enchantDatas"].Require(!enchantDatas.empty(), "needs an enchant");
}

bool OreGroupData::GroupIsOpen() const {
  // Ores point to their group and not the reverse, so each call scans the ores until one of this
  // group has been got.
  return std::ranges::any_of(OreDataList::Entity().Real(), [this](const OreData* ore) {
    return ore->oreGroup == this && SavedProgress::HasGotOre(ore->DataID);
  });
}

OreGroupDataList::OreGroupDataList(const DataValue& table) : DataList(table) {}

}  // namespace game
