// How power runs through the chips of an amulet, and what it gives.

#include <algorithm>

#include "state/items/amulet_create_infos.hpp"
#include "state/items/amulet_info.hpp"

namespace game {
namespace {

constexpr int kMaxShortfall = 9;

// Only for help chips, whose oreDataID is an index into this list. An ore's id would pick an
// unrelated entry or throw.
const amuletHelpChipInfo& HelpChipOf(const AmuletInfo::SetOreStats& chip) {
  return AmuletCreateInfos::Entity().amuletHelpChipInfos.at(chip.oreDataID);
}

bool Contains(const std::vector<Cell>& cells, Cell cell) {
  return std::ranges::count(cells, cell) > 0;
}

// Counts the entries of `cells`, so a repeat there counts again, while a repeat in `among` makes
// no difference.
int CountAmong(const std::vector<Cell>& cells, const std::vector<Cell>& among) {
  return static_cast<int>(
      std::ranges::count_if(cells, [&](Cell cell) { return Contains(among, cell); }));
}

// A set chip with its cells worked out once, for the length of one power search.
struct WiredChip {
  AmuletInfo::ChipCells cells;
  bool powered = false;
};

/// Powers a chip and, through its plugs, all that are joined to it.
void Power(WiredChip& chip, std::vector<WiredChip>& all) {
  // Must be set before the recursion, or two joined chips would call each other without end.
  chip.powered = true;
  for (WiredChip& other : all) {
    // Chips are joined when their plugs lie on the same cell; plugs on neighbouring cells do not
    // connect.
    if (!other.powered && CountAmong(other.cells.plugs, chip.cells.plugs) > 0) Power(other, all);
  }
}

}  // namespace

bool AmuletInfo::SetOreStats::IsPlugCover() const {
  return isHelpChip && HelpChipOf(*this).isPlugCover;
}

AmuletInfo::ChipCells AmuletInfo::SetOreStats::GetInCasePosList() const {
  // A plug cover has no pattern to rotate, so it returns before the lookup.
  if (IsPlugCover()) return {{PlugCoverPos()}, {PlugCoverPos()}};
  const ChipGrid pattern = Array2DMethod::RotateClockwise(
      isHelpChip ? HelpChipOf(*this).ChipStats2D()
                 : OreAmuletDataList::Get(oreDataID)->ChipStatsArray2D(),
      static_cast<int>(oreDir));
  ChipCells cells;
  for (Cell cell : pattern.Cells()) {
    // The pattern is rotated before it is moved into place. With its corner at (1, 1), a tile at
    // (2, 0) of the rotated pattern lands on (3, 1).
    if (pattern[cell] == ChipStats::Plug) cells.plugs.push_back(leftDownPos + cell);
    if (pattern[cell] == ChipStats::Tile) cells.tiles.push_back(leftDownPos + cell);
  }
  return cells;
}

// Power enters where a chip's tile covers a Power cell and spreads through the plugs. A tile
// elsewhere or a plug on a Power cell starts nothing.
std::vector<AmuletInfo::SetOreStats> AmuletInfo::GetActiveOres() const {
  std::vector<WiredChip> chips;
  for (const SetOreStats& chip : setOreStatsList) chips.push_back({chip.GetInCasePosList()});
  for (Cell source : PowerPosList()) {
    // The first match is enough, because tiles never overlap.
    const auto onSource = std::ranges::find_if(
        chips, [&](const WiredChip& chip) { return Contains(chip.cells.tiles, source); });
    if (onSource != chips.end()) Power(*onSource, chips);
  }
  std::vector<SetOreStats> active;
  for (size_t i = 0; i < chips.size(); ++i) {
    // `chips` was filled in the order of setOreStatsList, so the same index means the same chip in
    // both.
    if (chips[i].powered) active.push_back(setOreStatsList[i]);
  }
  return active;
}

std::vector<Cell> AmuletInfo::GetActiveTileCells() const {
  std::vector<Cell> cells;
  for (const SetOreStats& chip : GetActiveOres()) {
    for (Cell cell : chip.GetInCasePosList().tiles) cells.push_back(cell);
  }
  return cells;
}

int AmuletInfo::GetActiveEffectTileCount() const {
  return CountAmong(effectTilePosList, GetActiveTileCells());
}

void AmuletInfo::SetPowerCount() {
  const std::vector<Cell> powered = GetActiveTileCells();
  // An effect tile that lies on a TileNormal cell counts here and again in the loop below, giving
  // 2 in all. The constructor counts the maximum the same way.
  currentPowerCount = EffectTileValue * CountAmong(effectTilePosList, powered);
  for (Cell cell : powered) {
    if (GetCaseGridInfo(cell).gridType == CaseGridType::TileNormal)
      currentPowerCount += StatTileValue;
  }
}

AmuletInfo::Stats AmuletInfo::GetAmuletStats() const {
  std::array<int, kStatCount> deltas{};
  const auto move = [&](AmuletStat stat, int by) { deltas.at(static_cast<int>(stat)) += by; };
  for (Cell cell : GetActiveTileCells()) {
    const auto [gridType, targetStat] = GetCaseGridInfo(cell);
    if (AmuletInfoExt::IsStatTile(gridType))
      move(targetStat, AmuletInfoExt::ToStatsValue(gridType));
  }
  const OreAmuletData* mainOre = MainOreAmuletData();
  // Help chips take their cost from the main ore's minus stat even when they have no power, so
  // this goes through all the chips that are set.
  for (const SetOreStats& chip : setOreStatsList) {
    if (chip.isHelpChip) move(mainOre->amuletStatMinus, -HelpChipOf(chip).minusValue);
  }
  // Compares the stored counts, so SetPowerCount must have run since the last change of chips.
  if (currentPowerCount == maxPowerCount) move(mainOre->amuletStatPlus, FullSetBonusCount);

  Stats stats;
  for (int i = 0; i < kStatCount; ++i) {
    const AmuletStatsClass& meter = AmuletCreateInfos::Entity().amuletStatsClasses.at(i);
    const int reading = meter.defaultMeter + deltas[i];
    // The deltas are summed before the clamp, so a loss can use up a gain beyond the maximum. With
    // a default of 2 and a maximum of 5, +6 and -2 give 5, not 3.
    stats.meters[i] = std::clamp(reading, 0, meter.maxMeter);
    if (reading < 0) stats.shortfall = std::min(-reading, kMaxShortfall);
  }
  return stats;
}

}  // namespace game
