#pragma once

#include <vector>

#include "core/data/singleton_asset.hpp"
#include "state/ground/block_type.hpp"
#include "state/inventory/general_bag_curse.hpp"

namespace game {

/// What raises and lowers the ruin's curse: its skulls, pots and altars.
class CurseInfo : public SingletonAsset<CurseInfo> {
 public:
  static constexpr auto kAssetName = "CurseInfo";

  using StageCurseData = game::StageCurseData;

  struct BinDropCountData {
    explicit BinDropCountData(const DataValue& record);

    int minCount;
    int maxCount;
  };

  struct HolyBinTypeData {
    explicit HolyBinTypeData(const DataValue& record);

    /// Ten, each as likely as the others.
    std::vector<PotType> potTypes;
  };

  explicit CurseInfo(const DataValue& table);

  /// Draws how many items a pot drops. One that a far-off blast breaks does the player the least
  /// good that it can.
  int GetPotDropCount(PotType potType, bool byGimlo, Cell pos, Cell playerPos) const;
  PotType GetHolyPotType(int y) const;
  int AltarSumInLayer() const { return altarNormalCount + altarEnchaCount + altarGhostCount; }
  static const StageCurseData& GetStageCurseData(int ruinRank) {
    return StageCurseData::OfRank(ruinRank);
  }

  /// The curse levels that each layer's skull adds.
  std::vector<int> skullAddCurseLvList;
  int curseBinMinCountInHLayer;
  int curseBinMaxCountInHLayer;
  int holyBinMinCountInHLayer;
  int holyBinMaxCountInHLayer;
  /// By `PotType`.
  std::vector<BinDropCountData> binDropCountDatas;
  /// By layer.
  std::vector<HolyBinTypeData> holyBinTypeDatas;
  /// In each layer.
  int altarNormalCount;
  int altarEnchaCount;
  int altarGhostCount;
  /// By layer: how many of its altars are big.
  std::vector<int> bigAltarCounts;
  int altarDropCount;
  /// For each rank of the ghost that is offered.
  int altarDropGhostBonus;
  float bigAltarMulti;
};

}  // namespace game
