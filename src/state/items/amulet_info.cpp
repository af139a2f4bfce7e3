/*
 * Builds an amulet from its drawn parts and answers questions about its cells, pictures and bonus.
 * The cells sit in one flat array that is reached by position through SlotOf, and the materials
 * and the bonus are kept as ids that are looked up when needed. The effect tiles are a separate
 * list laid over the cells, so one cell can be both a stat cell and an effect tile. What the bonus
 * gives depends on how many effect tiles have power, which is worked out from the chips at each
 * call.
 */
#include "state/items/amulet_info.hpp"

#include <stdexcept>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/materials.hpp"

namespace game {
namespace {

// The check must look at x and y separately: (5, 0) would otherwise give slot 5, which belongs to
// (0, 1). Cell (3, 2) gives 3 + 5 x 2 = 13.
int SlotOf(Cell cell) {
  constexpr int kSide = AmuletInfo::CaseLength;
  if (cell.x < 0 || cell.x >= kSide || cell.y < 0 || cell.y >= kSide) {
    throw std::out_of_range("The cell lies outside the amulet");
  }
  return cell.x + kSide * cell.y;
}

}  // namespace

// maxPowerCount reads the member list, not the parameter, which has been moved from by then. This
// needs effectTilePosList to be declared before maxPowerCount.
AmuletInfo::AmuletInfo(const std::vector<const OreData*>& matOres,
                       const Array2D<CaseGridInfo>& grid, std::vector<Cell> effectTiles,
                       const EnchantData* bonusEnchantData, const TotemData* bonusTotemData,
                       CurseState curse)
    : materialOresIDList(OreIDsOf(matOres)),
      effectTilePosList(std::move(effectTiles)),
      curseState(curse),
      maxPowerCount(EffectTileValue * static_cast<int>(effectTilePosList.size())) {
  for (Cell cell : grid.Cells()) {
    caseGridInfosArray[SlotOf(cell)] = grid[cell];
    // Three effect tiles and eight TileNormal cells make a maximum of 11. The other kinds of cell
    // add nothing, just as in SetPowerCount.
    if (grid[cell].gridType == CaseGridType::TileNormal) maxPowerCount += StatTileValue;
  }
  // With neither given the type stays None and the index stays 0, so the type must be checked
  // before the index is used as an id.
  if (bonusEnchantData) {
    bonusEffectType = BonusEffectType::Enchant;
    effectTileBonusIndex = bonusEnchantData->DataID;
  } else if (bonusTotemData) {
    bonusEffectType = BonusEffectType::Totem;
    effectTileBonusIndex = bonusTotemData->DataID;
  }
}

// Throws when the amulet has no materials, as a default-constructed one does.
const OreAmuletData* AmuletInfo::MainOreAmuletData() const {
  return OreAmuletDataList::Get(materialOresIDList.at(0));
}

Color AmuletInfo::AmuletColor() const { return MeanOreColor(materialOresIDList); }

const AmuletInfo::CaseGridInfo& AmuletInfo::GetCaseGridInfo(Cell cell) const {
  return caseGridInfosArray[SlotOf(cell)];
}

Array2D<AmuletInfo::CaseGridInfo> AmuletInfo::caseGridInfosArray2D() const {
  Array2D<CaseGridInfo> grid(CaseLength, CaseLength);
  for (Cell cell : grid.Cells()) grid[cell] = GetCaseGridInfo(cell);
  return grid;
}

Array2D<Sprite> AmuletInfo::GetCaseGridImgs() const {
  const AmuletCreateInfos& infos = AmuletCreateInfos::Entity();
  Array2D<Sprite> sprites(CaseLength, CaseLength);
  for (Cell cell : sprites.Cells()) {
    sprites[cell] = infos.gridImgs.at(static_cast<int>(GetCaseGridInfo(cell).gridType));
  }
  // Runs after the cell pictures because it replaces them. A purified amulet shows the ordinary
  // effect picture.
  for (Cell cell : effectTilePosList) {
    sprites[cell] = curseState == CurseState::Curse ? infos.gridImgCurse : infos.gridImgEffect;
  }
  return sprites;
}

std::vector<Cell> AmuletInfo::PowerPosList() const {
  std::vector<Cell> cells;
  for (int x = 0; x < CaseLength; ++x) {
    for (int y = 0; y < CaseLength; ++y) {
      if (GetCaseGridInfo(x, y).gridType == CaseGridType::Power) cells.emplace_back(x, y);
    }
  }
  return cells;
}

// Counts all the cells, whether or not a chip covers them. Gains and losses have separate entries
// so that they do not cancel out: for stat 2, a TileNormal cell adds 1 to entry 2 and a TileMinus
// cell adds -2 to entry 8.
std::array<int, 2 * AmuletInfo::kStatCount> AmuletInfo::EachStatValueSums() const {
  std::array<int, 2 * kStatCount> sums{};
  for (const CaseGridInfo& cell : caseGridInfosArray) {
    const int value = AmuletInfoExt::ToStatsValue(cell.gridType);
    if (value != 0)
      sums.at(static_cast<int>(cell.targetStat) + (value < 0 ? kStatCount : 0)) += value;
  }
  return sums;
}

std::optional<EnchantStats> AmuletInfo::GetEnchantByEffectTile() const {
  // Only the state Curse blocks the bonus, so a purified amulet gives it like one that was never
  // cursed.
  if (curseState == CurseState::Curse || bonusEffectType != BonusEffectType::Enchant) return {};
  const int level = GetActiveEffectTileCount();
  if (level == 0) return {};
  return EnchantStats(effectTileBonusIndex, level);
}

const TotemData* AmuletInfo::GetTotemByEffectTile() const {
  if (curseState == CurseState::Curse || bonusEffectType != BonusEffectType::Totem) return nullptr;
  // Unlike the enchant, a totem has no partial effect: two powered tiles out of three still give
  // null.
  return GetActiveEffectTileCount() < kMaxEffectTiles ? nullptr
                                                      : TotemDataList::Get(effectTileBonusIndex);
}

// Ignores both the curse and the power. An amulet without a bonus takes the colour of enchant 0,
// and a totem that of its enchant.
Color AmuletInfo::GetBonusEffectColor() const {
  const EnchantData* enchant = EnchantDataList::Get(0);
  if (bonusEffectType == BonusEffectType::Enchant)
    enchant = EnchantDataList::Get(effectTileBonusIndex);
  if (bonusEffectType == BonusEffectType::Totem)
    enchant = TotemDataList::Get(effectTileBonusIndex)->bonusEnchant;
  return EnchantDataList::GetGroupColor(enchant->colorGroup);
}

int AmuletInfo::InListIndex() const { return IndexOfItem(GeneralBagAmulet::BagList(), this); }

bool AmuletInfo::IsSetInMyset(int* mysetIndex) const {
  return MysetManager::AnyHolds(MysetManager::AmuletSlot, InListIndex(), mysetIndex);
}

// The sign matters to EachStatValueSums, and 0 is what marks a cell as no stat tile for
// IsStatTile.
int AmuletInfoExt::ToStatsValue(AmuletInfo::CaseGridType gridType) {
  switch (gridType) {
    case AmuletInfo::CaseGridType::TileNormal:
      return 1;
    case AmuletInfo::CaseGridType::TileHigh:
      return 3;
    case AmuletInfo::CaseGridType::TileMinus:
      return -2;
    default:
      return 0;
  }
}

DataStatsClass::Stats AmuletInfoExt::ToCommonStats(AmuletStat stat) {
  using Stats = DataStatsClass::Stats;
  switch (stat) {
    case AmuletStat::Battery:
      return Stats::Battery;
    case AmuletStat::MoveSpeed:
      return Stats::MoveSpeed;
    case AmuletStat::DigSpeed:
      return Stats::DigSpeed;
    case AmuletStat::CritDamage:
      return Stats::CritDamage;
    case AmuletStat::CritChance:
      return Stats::CritChance;
    // Any stat not named above is taken as BagSize, so a new AmuletStat needs its own case.
    default:
      return Stats::BagSize;
  }
}

}  // namespace game
