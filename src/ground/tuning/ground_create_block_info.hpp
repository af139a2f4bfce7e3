#pragma once

#include <vector>

#include "core/data/ranks.hpp"
#include "core/data/singleton_asset.hpp"
#include "core/util/percent_calc.hpp"
#include "ground/tuning/ground_value_curve.hpp"
#include "state/ground/stage_mode.hpp"

namespace game {

class NormalBlockData;

/// What starts at a cell, by the index of the `createOre` tables.
enum class VeinType { None, Metal, Gem, RuinCoin };

/// What a generated cell becomes. A pick from a table is the entry's index: a value of the
/// enumeration that the table is named for, or else a count.
class GroundCreateBlockInfo : public SingletonAsset<GroundCreateBlockInfo> {
 public:
  static constexpr auto kAssetName = "GroundCreateBlockInfo";

  explicit GroundCreateBlockInfo(const DataValue& table);

  const PercentCalcSO& GetBlockTypePercent(StageMode stageMode) const;
  const PercentCalcSO& GetCreateOrePercent(StageMode stageMode) const;
  /// Draws the earth or rock of a block at row `y`.
  const NormalBlockData* GetNBlockDataByY(int y, StageMode stageMode) const;
  static const NormalBlockData* GetWeakestNBlock(StageMode stageMode);
  /// Draws by the row's layer; a high ruin rank may raise the result by one.
  GhostRank GetGhostRankByYPos(int y) const;

  PercentCalcSO blockTypeNormal;
  PercentCalcSO blockTypeRuin;
  PercentCalcSO createOreNormal;
  PercentCalcSO createOreRuin;
  /// The cells of one vein.
  PercentCalcSO metalGroupCount;
  PercentCalcSO gemGroupCount;
  PercentCalcSO ruincoinGroupCount;
  /// One for each ground: which of its five blocks, by the row within it.
  std::vector<GroundValueCurve> nBlockAllotCurves;
  /// The block's id, by depth.
  GroundValueCurve ruinNBlockAllotCurve;
  PercentCalcSO crateType;
  PercentCalcSO boxRank;
  PercentCalcSO artifactType;
  /// One for each layer of the ruin.
  std::vector<PercentCalcSO> ghostRanks;
  /// In one layer.
  PercentCalcSO artifactRoomRoomCount;
  PercentCalcSO artifactRoomArtifactCount;
  /// The rooms of a layer that hold a totem.
  PercentCalcSO artifactRoomTotemCountInHLayer;
  PercentCalcSO artifactRoomGhostCount;
  PercentCalcSO artifactRoomHaveRuinBox;
};

}  // namespace game
