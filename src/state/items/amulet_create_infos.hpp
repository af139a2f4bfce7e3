#pragma once

#include <vector>

#include "core/data/amulet/amulet_help_chip_info.hpp"
#include "core/data/singleton_asset.hpp"
#include "core/util/percent_calc.hpp"
#include "engine/render/sprite.hpp"

namespace game {

/// The meter of one amulet stat.
struct AmuletStatsClass {
  /// The reading without any tile, which stands for the player's base value.
  int defaultMeter = 0;
  int maxMeter = 0;
  int minValue = 0;
  int marginValue = 0;

  /// The stat value that a reading stands for.
  int ValueAt(int meter) const { return minValue + marginValue * meter; }
};

/// The odds of a new amulet, the stat meters, the pictures of the cells and the help chips.
class AmuletCreateInfos : public SingletonAsset<AmuletCreateInfos> {
 public:
  static constexpr auto kAssetName = "AmuletCreateInfos";

  /// Rejects odds with which making an amulet might never end.
  explicit AmuletCreateInfos(const DataValue& table);

  // In these the index drawn is the count.
  PercentCalcSO percent_matOreCount;
  PercentCalcSO percent_powerCount;
  PercentCalcSO percent_MinusGridCount;
  PercentCalcSO percent_effectTileCount;
  /// The name drawn is the number of TileNormal cells; the names rise.
  PercentCalcSO percent_statGridCount;
  /// The index drawn is the material whose plus stat a TileNormal cell moves.
  PercentCalcSO percent_statTargetMat;

  /// By AmuletStat.
  std::vector<AmuletStatsClass> amuletStatsClasses;
  /// By CaseGridType.
  std::vector<Sprite> gridImgs;
  Sprite gridImgEffect;
  Sprite gridImgCurse;
  std::vector<amuletHelpChipInfo> amuletHelpChipInfos;

  /// The fewest and the most TileNormal cells of a random amulet.
  int MinStatGridCount() const;
  int MaxStatGridCount() const;
};

}  // namespace game
