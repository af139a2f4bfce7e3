/*
 * Builds one fixed sample amulet, in which nothing but the bonus, the curse and the effect tiles
 * they bring depends on the arguments.
 */
#include "support/game/sample_amulet.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"

namespace game {

AmuletPtr SampleAmulet(AmuletInfo::BonusEffectType bonus, AmuletInfo::CurseState curse) {
  using Bonus = AmuletInfo::BonusEffectType;
  using enum AmuletInfo::CaseGridType;
  Array2D<AmuletInfo::CaseGridInfo> grid(AmuletInfo::CaseLength, AmuletInfo::CaseLength);
  grid(2, 2) = {Power};
  grid(4, 4) = {TileMinus, AmuletStat::BagSize};
  // These are the four direct neighbours of the power cell at (2, 2); the tile at (4, 4) touches
  // none of them.
  for (Cell cell : {Cell(1, 2), Cell(3, 2), Cell(2, 1), Cell(2, 3)}) {
    grid[cell] = {TileNormal, AmuletStat::DigSpeed};
  }
  std::vector<Cell> effectTiles;
  if (bonus != Bonus::None || curse != AmuletInfo::CurseState::None) {
    effectTiles = {{0, 0}, {1, 3}, {3, 1}};
  }
  // The bonus holds a single value, so at most one of the two data pointers is set, while a curse
  // can come with either or with neither.
  return std::make_shared<AmuletInfo>(
      std::vector{OreDataList::Get(7), OreDataList::Get(2), OreDataList::Get(4)}, grid, effectTiles,
      bonus == Bonus::Enchant ? EnchantDataList::Get(0) : nullptr,
      bonus == Bonus::Totem ? TotemDataList::Get(1) : nullptr, curse);
}

}  // namespace game
