#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/enchant/enchant_stats.hpp"
#include "core/text/data_stats_class.hpp"
#include "core/util/array_2d.hpp"
#include "core/util/direction.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class EnchantData;
class OreData;
class TotemData;

/// An amulet: a small case of cells on which chips carry power to stat and effect tiles.
class AmuletInfo : public IDataFavorite {
 public:
  static constexpr int CaseLength = 5;
  static constexpr int kStatCount = 6;
  static constexpr int kMaxEffectTiles = 3;
  /// What full power adds to the meter of the main ore's plus stat.
  static constexpr int FullSetBonusCount = 2;
  /// The power that a covered TileNormal cell and a covered effect tile give.
  static constexpr int StatTileValue = 1;
  static constexpr int EffectTileValue = 1;

  enum class CaseGridType { Empty, TileNormal, TileHigh, TileMinus, Power };
  enum class BonusEffectType { None, Enchant, Totem };
  enum class CurseState { None, Curse, Purify };

  struct CaseGridInfo {
    CaseGridType gridType = CaseGridType::Empty;
    /// The stat that a stat tile moves.
    OreAmuletData::AmuletStat targetStat{};

    bool operator==(const CaseGridInfo&) const = default;
  };

  struct ChipCells {
    std::vector<Cell> plugs;
    std::vector<Cell> tiles;
  };

  /// One chip on the amulet. No two chips of an amulet are equal, since tiles never overlap.
  struct SetOreStats {
    SetOreStats() = default;
    SetOreStats(Cell corner, int dataID, bool isOre, Direction dir)
        : leftDownPos(corner), oreDataID(dataID), isHelpChip(!isOre), oreDir(dir) {}

    /// The cell under the lower left corner of the chip's 3 x 3 pattern.
    Cell leftDownPos;
    /// An ore's id, or the index of a help chip.
    int oreDataID = 0;
    bool isHelpChip = false;
    /// Quarter turns clockwise.
    Direction oreDir = Direction::Up;

    bool IsOre() const { return !isHelpChip; }
    bool IsPlugCover() const;
    Cell PlugCoverPos() const { return leftDownPos + Cell(1, 1); }
    /// The cells of the case under the chip. A plug cover's one cell is both plug and tile.
    ChipCells GetInCasePosList() const;

    bool operator==(const SetOreStats&) const = default;
  };

  struct Stats {
    /// By AmuletStat; see AmuletStatsClass for what a reading stands for.
    std::array<int, kStatCount> meters{};
    /// How far a meter would have fallen below 0, at most 9. Each point costs a tenth of the
    /// attack.
    int shortfall = 0;
  };

  AmuletInfo() = default;
  /// The bonus is the enchant when one is given, else the totem, else nothing.
  AmuletInfo(const std::vector<const OreData*>& matOres, const Array2D<CaseGridInfo>& grid,
             std::vector<Cell> effectTiles, const EnchantData* bonusEnchantData,
             const TotemData* bonusTotemData, CurseState curse);

  bool isEquipped = false;
  /// The main ore first; never empty.
  std::vector<int> materialOresIDList;
  /// Cell (x, y) is entry x + CaseLength x y.
  std::array<CaseGridInfo, CaseLength * CaseLength> caseGridInfosArray{};
  std::vector<SetOreStats> setOreStatsList;
  BonusEffectType bonusEffectType = BonusEffectType::None;
  /// The id of the bonus enchant or totem.
  int effectTileBonusIndex = 0;
  std::vector<Cell> effectTilePosList;
  CurseState curseState = CurseState::None;
  int maxPowerCount = 0;
  int currentPowerCount = 0;

  const OreAmuletData* MainOreAmuletData() const;
  /// The mean colour of its materials.
  Color AmuletColor() const;

  const CaseGridInfo& GetCaseGridInfo(Cell cell) const;
  const CaseGridInfo& GetCaseGridInfo(int x, int y) const { return GetCaseGridInfo({x, y}); }
  Array2D<CaseGridInfo> caseGridInfosArray2D() const;
  /// The picture of each cell, with the effect tiles in place.
  Array2D<Sprite> GetCaseGridImgs() const;
  /// The Power cells, column by column.
  std::vector<Cell> PowerPosList() const;
  /// What the stat tiles could give: the gains by AmuletStat, then the losses (negative).
  std::array<int, 2 * kStatCount> EachStatValueSums() const;

  /// The chips that have power, in the order in which they were set.
  std::vector<SetOreStats> GetActiveOres() const;
  /// The cells under the tiles of those chips.
  std::vector<Cell> GetActiveTileCells() const;
  int GetActiveEffectTileCount() const;
  Stats GetAmuletStats() const;

  /// Call it after every change to `setOreStatsList`.
  void SetPowerCount();
  int MaxPowerCount() const { return maxPowerCount; }
  int CurrentPowerCount() const { return currentPowerCount; }

  /// The bonus enchant, one level for each powered effect tile. A curse holds it back.
  std::optional<EnchantStats> GetEnchantByEffectTile() const;
  /// The bonus totem once all three effect tiles are powered, else null. A curse holds it back.
  const TotemData* GetTotemByEffectTile() const;
  Color GetBonusEffectColor() const;

  /// The index in the bag; -1 when it is not there.
  int InListIndex() const;
  /// Whether a preset holds it. `mysetIndex` gets the first that does, or -1.
  bool IsSetInMyset(int* mysetIndex = nullptr) const;
};

class AmuletInfoExt {
 public:
  static bool IsStatTile(AmuletInfo::CaseGridType gridType) { return ToStatsValue(gridType) != 0; }
  /// How far a powered cell of that kind moves its meter.
  static int ToStatsValue(AmuletInfo::CaseGridType gridType);
  static DataStatsClass::Stats ToCommonStats(OreAmuletData::AmuletStat stat);
};

}  // namespace game
