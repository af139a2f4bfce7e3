#pragma once

#include <vector>

#include "core/data/data.hpp"
#include "core/data/data_list.hpp"

namespace game {

class EnchantData;

enum class OreType { Metal, Gem };

/// Ores that roll the same enchants.
class OreGroupData final : public Data {
 public:
  explicit OreGroupData(const DataValue& record);

  std::string Loc_TableLabel() const override { return "Data_OreGroup"; }

  /// Whether the player has ever got an ore of the group.
  bool GroupIsOpen() const;

  OreType oreType;
  /// Never empty.
  std::vector<const EnchantData*> enchantDatas;
};

class OreGroupDataList final : public DataList<OreGroupDataList, OreGroupData> {
 public:
  static constexpr auto kAssetName = "OreGroupDataList";

  explicit OreGroupDataList(const DataValue& table);
};

}  // namespace game
