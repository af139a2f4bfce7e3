/*
 * Rolls a new amulet in stages, each of which needs the result of the one before. The number of
 * effect tiles is drawn first, then the materials, then the case of power, stat and minus cells,
 * and last the curse, the bonus and the places of the effect tiles. CaseLayout owns the grid and
 * the list of cells still free, and a cell leaves that list once it is dealt. The odds come from
 * AmuletCreateInfos, while the save data limits which ores, enchants and totems can turn up.
 */
#include "state/items/amulet_creator.hpp"

#include <algorithm>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/util/util_method.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/amulet_info.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {
namespace {

using CaseGridType = AmuletInfo::CaseGridType;
using CaseGrid = Array2D<AmuletInfo::CaseGridInfo>;
using Materials = std::vector<const OreData*>;

constexpr int kSide = AmuletInfo::CaseLength;
constexpr int kChipSide = 3;
constexpr std::array<Cell, 4> kCorners{Cell{0, kSide - 1}, Cell{0, 0}, Cell{kSide - 1, kSide - 1},
                                       Cell{kSide - 1, 0}};
/// Joins the main ore when the player has met no other that suits it.
constexpr int kFallbackOreID = 2;

// Chances in percent.
constexpr int kCornerStaysEmpty = 85;
constexpr int kCornerRefusesEffect = 80;
constexpr int kMostStatCellsWithoutEffect = 20;
constexpr int kCurseBase = 15;
constexpr int kTotemBonus = 35;

// The upper bound of Random::Int is exclusive, so the draw is 1 to 100: a chance of 0 never
// succeeds and 100 always does.
bool Roll(int chance) { return Random::Int(1, 101) <= chance; }

const AmuletCreateInfos& Infos() { return AmuletCreateInfos::Entity(); }
AmuletStat PlusStat(const OreData* ore) { return ore->ThisAmuletData()->amuletStatPlus; }
AmuletStat MinusStat(const OreData* ore) { return ore->ThisAmuletData()->amuletStatMinus; }

bool IsSimilar(const OreData* candidate, const Materials& chosen) {
  return std::ranges::any_of(OreAmuletDataList::Entity().similarAmuletOres, [&](const auto& group) {
    return group.HaveSimilarOre(candidate, chosen);
  });
}

// The main ore stays at index 0, which the minus stat and AmuletInfo rely on. The result has at
// least two entries, whatever count is drawn.
Materials DrawMaterials(const OreData* mainOre) {
  Materials candidates;
  for (const OreData* ore : OreDataList::Entity().Real()) {
    if (ore != mainOre && SaveManager::saveDataStatistics->GetOre.at(ore->DataID) > 0)
      candidates.push_back(ore);
  }
  Materials ores{mainOre};
  const int target = Infos().percent_matOreCount.GetPercentIndex();
  while (std::ssize(ores) < target && !candidates.empty()) {
    // A candidate leaves the pool whether or not it is taken, so the loop ends even when the rest
    // are too similar to the chosen ores.
    const OreData* candidate = UtilMethod::GetAndRemoveRandomElement(candidates);
    if (!IsSimilar(candidate, ores)) ores.push_back(candidate);
  }
  if (ores.size() == 1) ores.push_back(OreDataList::Get(kFallbackOreID));

  // The second ore gets many tiles, so it should not raise the stat that the amulet lowers.
  const auto second = std::find_if(ores.begin() + 1, ores.end(), [&](const OreData* ore) {
    return PlusStat(ore) != MinusStat(mainOre);
  });
  // If each further ore raises the stat that the main ore lowers, the order stays as drawn.
  if (second != ores.end()) std::iter_swap(ores.begin() + 1, second);
  return ores;
}

/// Deals the power, stat and minus cells of a case.
class CaseLayout {
 public:
  explicit CaseLayout(Materials matOres) : matOres_(std::move(matOres)) {
    for (Cell corner : kCorners) {
      // This only keeps power, stat and minus cells off the corner. The grid still shows it as
      // Empty, so DrawEffectTiles may use it.
      if (Roll(kCornerStaysEmpty)) std::erase(usablePosList_, corner);
    }
  }

  const CaseGrid& Grid() const { return gridInfos_; }

  /// Only where some material's chip can lay a tile.
  void PlacePowerCells(int count) {
    while (count > 0) {
      // With a side of 5 and a chip of 3 the corner runs from 0 to 2 on both axes, so the whole
      // chip pattern lies inside the case.
      const Cell corner{Random::Int(0, kSide - kChipSide + 1),
                        Random::Int(0, kSide - kChipSide + 1)};
      const int oreID = ArrayMethod::GetRandom(matOres_)->DataID;
      const AmuletInfo::SetOreStats chip(corner, oreID, true, ArrayMethod::GetRandom(kDirections));
      const Cell cell = ArrayMethod::GetRandom(chip.GetInCasePosList().tiles);
      // A cell that is already dealt or a corner that was struck out does not count, and a new
      // chip is drawn. The loop ends only when all the cells are placed, so it needs enough free
      // cells within reach of the chips.
      if (std::erase(usablePosList_, cell) == 0) continue;
      gridInfos_[cell].gridType = CaseGridType::Power;
      --count;
    }
  }

  // Places fewer than `count` cells when the free ones run out.
  void SetGrid(CaseGridType gridType, int count) {
    for (int i = 0; i < count && !usablePosList_.empty(); ++i) {
      Cell cell = ArrayMethod::GetRandom(usablePosList_);
      // One more try spreads the cells out without forbidding neighbours.
      if (NextIsStat(cell)) cell = ArrayMethod::GetRandom(usablePosList_);
      std::erase(usablePosList_, cell);
      // Minus cells all lower the main ore's minus stat, while other cells each draw their own
      // stat.
      gridInfos_[cell] = {
          gridType, gridType == CaseGridType::TileMinus ? MinusStat(matOres_[0]) : GetGridStat()};
    }
  }

 private:
  bool NextIsStat(Cell cell) const {
    return std::ranges::any_of(kDirections, [&](Direction dir) {
      const Cell next = cell + DirectionExt::ToV2Int(dir);
      return gridInfos_.Contains(next) && gridInfos_[next].gridType == CaseGridType::TileNormal;
    });
  }

  AmuletStat GetGridStat() const {
    // Drawing again shares the odds of absent materials among those present. With two materials,
    // only an index of 0 or 1 is accepted.
    while (true) {
      const int index = Infos().percent_statTargetMat.GetPercentIndex();
      if (index < std::ssize(matOres_)) return PlusStat(matOres_[index]);
    }
  }

  Materials matOres_;
  CaseGrid gridInfos_{kSide, kSide};
  std::vector<Cell> usablePosList_ = gridInfos_.Cells();
};

CaseGrid DrawCase(const Materials& matOres, bool isGold, bool hasEffect) {
  CaseLayout layout(matOres);
  // The three counts are drawn before anything is placed, and a gold amulet simply overrides its
  // stat count.
  const int powerCount = Infos().percent_powerCount.GetPercentIndex();
  int statCount = std::stoi(Infos().percent_statGridCount.GetPercentName());
  const int minusCount = Infos().percent_MinusGridCount.GetPercentIndex();
  if (isGold || (!hasEffect && Roll(kMostStatCellsWithoutEffect)))
    statCount = Infos().MaxStatGridCount();

  // Power cells go first because they must fit a chip's tile, while SetGrid takes any free cell
  // and can stop early.
  layout.PlacePowerCells(powerCount);
  layout.SetGrid(CaseGridType::TileNormal, statCount);
  layout.SetGrid(CaseGridType::TileMinus, minusCount);
  return layout.Grid();
}

bool WasTaught(TutorialName name) {
  return SaveManager::saveDataGeneral->TutorialPlayed.at(static_cast<size_t>(name));
}

bool DrawCurse() {
  // The mode is tested first, so the ruin's save data is read only in a ruin. At ruinRank 5 the
  // chance is 15 + 5 = 20 percent.
  return StageManager::ActiveStageMode() == StageMode::Ruin &&
         WasTaught(TutorialName::AmuletManySetBonus) &&
         WasTaught(TutorialName::AmuletTotemEffect) &&
         Roll(kCurseBase + SaveManager::saveDataGroundOtherRuin->ruinRank);
}

// The pool is a copy, so filtering it leaves the caller's list whole. Enchant 0 stands in when the
// player has used none of them.
const EnchantData* DrawUsedEnchant(std::vector<const EnchantData*> pool) {
  std::erase_if(pool, [](const EnchantData* enchant) {
    return !SaveManager::saveDataStatistics->EnchantUsedStatistics.at(enchant->DataID);
  });
  if (pool.empty()) pool = {EnchantDataList::Get(0)};
  return ArrayMethod::GetRandom(pool);
}

/// Null when the player owns no totem with that enchant.
const TotemData* DrawOwnedTotem(const EnchantData* enchant) {
  std::vector<const TotemData*> totems = TotemDataList::Entity().list;
  std::erase_if(totems, [&](const TotemData* totem) {
    return totem->bonusEnchant != enchant || !GeneralBagTotem::Unlocked(totem);
  });
  return totems.empty() ? nullptr : ArrayMethod::GetRandom(totems);
}

// Draws from the whole grid rather than the free list, since an effect tile may share a cell with
// a TileNormal one. The cells returned are distinct. The grid must have `count` suitable cells, as
// the loop has no other end.
std::vector<Cell> DrawEffectTiles(const CaseGrid& grid, int count, bool cursed) {
  std::vector<Cell> tiles;
  while (std::ssize(tiles) < count) {
    const Cell cell{Random::Int(0, kSide), Random::Int(0, kSide)};
    const CaseGridType gridType = grid[cell].gridType;
    if (gridType != CaseGridType::Empty && gridType != CaseGridType::TileNormal) continue;
    if (std::ranges::count(tiles, cell) > 0) continue;
    if (std::ranges::count(kCorners, cell) > 0 && Roll(kCornerRefusesEffect)) continue;
    // A cursed amulet keeps its effect tiles off the stat cells too.
    if (cursed && gridType != CaseGridType::Empty) continue;
    tiles.push_back(cell);
  }
  return tiles;
}

}  // namespace

AmuletPtr AmuletCreator::CreateAmuletInfo(const OreData* baseOreData, bool isGold) {
  constexpr int kAllTiles = AmuletInfo::kMaxEffectTiles;
  int effectCount = Infos().percent_effectTileCount.GetPercentIndex();
  if (isGold) effectCount = kAllTiles;
  const Materials matOres = DrawMaterials(baseOreData);
  // The case is drawn before the curse is known, so an amulet without effect tiles at this point
  // can get the most stat cells and still be cursed.
  const CaseGrid grid = DrawCase(matOres, isGold, effectCount > 0);

  // An amulet that already has all three effect tiles, as a gold one does, is never cursed.
  const bool cursed = effectCount < kAllTiles && DrawCurse();
  if (cursed) effectCount = kAllTiles;
  const EnchantData* enchant = nullptr;
  if (effectCount > 0) {
    enchant = DrawUsedEnchant(cursed ? EnchantDataList::Entity().list
                                     : baseOreData->oreGroup->enchantDatas);
  }
  // The totem is chosen by the enchant, so the enchant must be drawn first. Without a fitting
  // totem the enchant remains the bonus.
  const TotemData* totem =
      effectCount == kAllTiles && Roll(kTotemBonus) ? DrawOwnedTotem(enchant) : nullptr;

  // The enchant is withheld when there is a totem, because the constructor prefers an enchant if
  // it gets both.
  return std::make_shared<AmuletInfo>(
      matOres, grid, DrawEffectTiles(grid, effectCount, cursed), totem ? nullptr : enchant, totem,
      cursed ? AmuletInfo::CurseState::Curse : AmuletInfo::CurseState::None);
}

}  // namespace game
