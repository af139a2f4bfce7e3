#pragma once

#include <array>
#include <vector>

#include "core/data/ore_amulet_data.hpp"
#include "core/util/direction.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// An amulet: a small case of cells on which chips carry power to stat and effect tiles.
class AmuletInfo : public IDataFavorite {
 public:
  static constexpr int CaseLength = 5;

  enum class CaseGridType { Empty, TileNormal, TileHigh, TileMinus, Power };
  enum class BonusEffectType { None, Enchant, Totem };
  enum class CurseState { None, Curse, Purify };

  struct CaseGridInfo {
    CaseGridType gridType = CaseGridType::Empty;
    /// The stat that a stat tile moves.
    OreAmuletData::AmuletStat targetStat{};
  };

  /// One chip on the amulet.
  struct SetOreStats {
    /// The cell under the lower left corner of the chip's 3 x 3 pattern.
    Cell leftDownPos;
    /// An ore's id, or the index of a help chip.
    int oreDataID = 0;
    bool isHelpChip = false;
    /// Quarter turns clockwise.
    Direction oreDir = Direction::Up;
  };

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
};

}  // namespace game
