/*
 * Builds the shop's stat list from its table and links each entry to its level in the general
 * save.
 */
#include "state/inventory/end_orb_shop_info.hpp"

#include <cstdint>

#include "core/data/table_fields.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

/// As high as any bonus of the other tables may go.
constexpr int kMaxChangeValue = 100'000;

}  // namespace

endOrbShopInfo::endOrbShopInfo(const DataValue& table) {
  // Follows the enumeration, not the table's row order, because GetStatsInfo uses the enum value
  // as an index into the list.
  for (const ShopStats stats : EnumMethod::Values<ShopStats>()) {
    const DataValue row = table[EnumMethod::Name(stats)];
    statsInfos.push_back(
        {stats, ReadEnum<DataStatsClass::Stats>(row["stat"]), ReadSprite(row["statsSprite"]),
         row["changeValue"].IntIn(0, kMaxChangeValue), row["maxLv"].IntIn(0, INT32_MAX)});
  }
}

int& endOrbShopInfo::StatsInfo::CurrentLv() const {
  return SaveManager::saveDataGeneral->EndOrbShopLvList[static_cast<size_t>(shopStats)];
}

}  // namespace game
