#include "state/inventory/end_orb_shop_info.hpp"

#include "core/data/table_fields.hpp"
#include "state/save/save_manager.hpp"

namespace game {

endOrbShopInfo::endOrbShopInfo(const DataValue& table) {
  for (const ShopStats stats : EnumMethod::Values<ShopStats>()) {
    const DataValue row = table[EnumMethod::Name(stats)];
    statsInfos.push_back({stats, ReadEnum<DataStatsClass::Stats>(row["stat"]),
                          ReadSprite(row["statsSprite"]), row["changeValue"].IntIn(1, 100),
                          row["maxLv"].IntIn(1, 9999)});
  }
}

int& endOrbShopInfo::StatsInfo::CurrentLv() const {
  return SaveManager::saveDataGeneral->EndOrbShopLvList[static_cast<size_t>(shopStats)];
}

}  // namespace game
