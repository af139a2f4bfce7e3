/*
 * Checks the values of loaded items against the limits of the game's data, with one CheckItem
 * overload for each kind of item. The overloads share helpers for cells, corners, lists and
 * enchants, which in turn use the basic checks on ranges and enums. Fixed bounds come from the
 * item classes, and those that depend on data tables come from SaveLimits. Within an item, plain
 * values are checked before anything that is computed from them or indexed by them.
 */
#include "state/save/item_checks.hpp"

#include "state/inventory/equip_slots.hpp"
#include "state/save/item_fields.hpp"
#include "state/save/save_limits.hpp"

namespace game {
namespace {

constexpr int kMaxCaseCost = 6;
constexpr Cell kGimloCaseSize{GimloCaseInfo::CaseWidth, GimloCaseInfo::CaseHeight};
constexpr Cell kAmuletSize{AmuletInfo::CaseLength, AmuletInfo::CaseLength};
constexpr Cell kTreeCaseSize{OreTreeCaseInfo::CaseWidth, OreTreeCaseInfo::CaseHeight};

// x and y are checked apart, as a wrong x could still give a plausible cell number once combined
// with y.
void CheckCell(std::string_view field, Cell cell, Cell caseSize) {
  CheckIndex(field, cell.x, caseSize.x);
  CheckIndex(field, cell.y, caseSize.y);
}

void CheckCells(std::string_view field, const std::vector<Cell>& cells, Cell caseSize) {
  for (const Cell& cell : cells) CheckCell(field, cell, caseSize);
}

// The empty part of a piece's square may hang over the edge, so its corner may lie outside.
void CheckCorner(Cell corner, Cell caseSize) {
  CheckRange("leftDownPos", corner.x, -caseSize.x, caseSize.x);
  CheckRange("leftDownPos", corner.y, -caseSize.y, caseSize.y);
}

// The length is exclusive while CheckEach takes an inclusive end, hence the minus one: a length of
// 9 lets 0 to 8 through. An empty list is refused.
void CheckIndexList(std::string_view field, const std::vector<int>& indexes, int length) {
  CheckThat(field, !indexes.empty(), "is empty");
  CheckEach(field, indexes, 0, length - 1);
}

void CheckEnchantFields(const EnchantStats& enchant, const SaveLimits& limits) {
  // Must come before the level, because the id is the index into enchantLevels, where each enchant
  // has its own highest level.
  CheckIndex("id", enchant.id, limits.Enchants());
  CheckRange("lv", enchant.lv, 1, limits.enchantLevels[enchant.id]);
}

// For an enchant in a single field. Its id and lv are checked within the name of that field, as an
// item may keep enchants in more than one place.
void CheckEnchant(std::string_view field, const EnchantStats& enchant, const SaveLimits& limits) {
  CheckWithin(field, [&] { CheckEnchantFields(enchant, limits); });
}

void CheckAmuletCell(const AmuletInfo::CaseGridInfo& cell) {
  CheckEnum("gridType", cell.gridType, AmuletInfo::CaseGridType::Power);
  // Other tiles have no use for targetStat, so its value is not looked at there.
  if (AmuletInfoExt::IsStatTile(cell.gridType)) {
    CheckIndex("targetStat", static_cast<int>(cell.targetStat), AmuletInfo::kStatCount);
  }
}

void CheckChip(const AmuletInfo::SetOreStats& chip, const SaveLimits& limits) {
  // Help chips and ores are numbered apart, so the same id can be in range for one and out of
  // range for the other.
  CheckIndex("oreDataID", chip.oreDataID, chip.isHelpChip ? limits.helpChips : limits.ores);
  CheckEnum("oreDir", chip.oreDir, Direction::Left);
  CheckCorner(chip.leftDownPos, kAmuletSize);
  // The cells are worked out from the chip's own fields, so its id, direction and corner are
  // checked above. The corner may lie outside the case, but each tile and plug must lie inside it.
  const AmuletInfo::ChipCells cells = chip.GetInCasePosList();
  CheckCells("leftDownPos, for a tile of the chip,", cells.tiles, kAmuletSize);
  CheckCells("leftDownPos, for a plug of the chip,", cells.plugs, kAmuletSize);
}

void CheckAmuletBonus(const AmuletInfo& amulet, const SaveLimits& limits) {
  using Bonus = AmuletInfo::BonusEffectType;
  CheckEnum("bonusEffectType", amulet.bonusEffectType, Bonus::Totem);
  // The type decides which table the index belongs to. Anything but a totem is held to the
  // enchants, so an amulet without a bonus needs a valid index too.
  CheckIndex("effectTileBonusIndex", amulet.effectTileBonusIndex,
             amulet.bonusEffectType == Bonus::Totem ? limits.totems : limits.Enchants());
  CheckThat("effectTilePosList", amulet.effectTilePosList.size() <= AmuletInfo::kMaxEffectTiles,
            "is too long");
  CheckCells("effectTilePosList", amulet.effectTilePosList, kAmuletSize);
}

}  // namespace

void CheckItem(const StorageBoxInfo& box) {
  CheckEnum("boxRank", box.boxRank, BoxRank::Gold);
  CheckRow("getYPos", box.getYPos);
}

void CheckItem(const GimloInfo& gimlo, const SaveLimits& limits) {
  CheckIndexList("UsedOresID", gimlo.UsedOresID, limits.ores);
  CheckLevel("Atk", gimlo.Atk);
  CheckLevel("Cost", gimlo.Cost);
  CheckRange("Rank", gimlo.Rank, 1, GimloInfo::kMaxRank);
  CheckEach("gimloEnchantStats", gimlo.gimloEnchantStats,
            [&](const EnchantStats& enchant) { CheckEnchantFields(enchant, limits); });
  // 0 when not equipped, else 10 times the set's number plus one, plus the slot.
  CheckLevel("equipStats", gimlo.equipStats);
  // Only an equipped gimlo has a set and a slot to take apart. By the rule above, 11 stands for
  // set 0 and slot 1.
  if (gimlo.IsEquiped()) {
    const auto [set, slot] = gimlo.GetEquipStats();
    CheckEnum("equipStats, for its set,", set, EquipNumber::One);
    CheckEnum("equipStats, for its slot,", slot, EquipIndex::Two);
  }
}

void CheckItem(const GimloCaseInfo& gimloCase, const SaveLimits& limits) {
  CheckRange("baseCost", gimloCase.baseCost, 1, kMaxCaseCost);
  CheckIndexList("gridNums", gimloCase.gridNums, kGimloCaseSize.x * kGimloCaseSize.y);
  // Without the flag the two fields carry no meaning, so whatever they hold is let through.
  if (gimloCase.hasBEn) {
    CheckEnchant("bEnSts", gimloCase.bEnSts, limits);
    CheckCell("bEnGrid", gimloCase.bEnGrid, kGimloCaseSize);
  }
}

void CheckItem(const AmuletInfo& amulet, const SaveLimits& limits) {
  CheckIndexList("materialOresIDList", amulet.materialOresIDList, limits.ores);
  CheckEach("caseGridInfosArray", amulet.caseGridInfosArray, CheckAmuletCell);
  CheckEach("setOreStatsList", amulet.setOreStatsList,
            [&](const AmuletInfo::SetOreStats& chip) { CheckChip(chip, limits); });
  CheckAmuletBonus(amulet, limits);
  CheckEnum("curseState", amulet.curseState, AmuletInfo::CurseState::Purify);

  // An upper bound rather than an exact sum: it counts every cell of the case as a stat tile and
  // adds the largest number of effect tiles on top.
  const int fullestPower = kAmuletSize.x * kAmuletSize.y * AmuletInfo::StatTileValue +
                           AmuletInfo::kMaxEffectTiles * AmuletInfo::EffectTileValue;
  CheckRange("maxPowerCount", amulet.maxPowerCount, 0, fullestPower);
  CheckRange("currentPowerCount", amulet.currentPowerCount, 0, fullestPower);
}

void CheckItem(const OreTreeCaseInfo& treeCase, const SaveLimits& limits) {
  CheckIndexList("gridNums", treeCase.gridNums, kTreeCaseSize.x * kTreeCaseSize.y);
  CheckEach("settedOreStatsList", treeCase.settedOreStatsList,
            [&](const OreTreeCaseInfo::SetOreStats& piece) {
              CheckIndex("oreDataID", piece.oreDataID, limits.ores);
              // As with chips, the corner has a wide range, and the covered cells are then held to
              // the case one by one.
              CheckCorner(piece.leftDownPos, kTreeCaseSize);
              CheckCells("leftDownPos, for a cell of the ore,", piece.CoveredCells(),
                         kTreeCaseSize);
            });
}

void CheckItem(const HaniwaInfo& haniwa, const SaveLimits& limits) {
  CheckLevel("baseLv", haniwa.baseLv);
  CheckLevel("plusLv", haniwa.plusLv);
  CheckLevel("coinSmithCount", haniwa.coinSmithCount);
  CheckIndex("headID", haniwa.headID, limits.haniwaHeads);
  CheckIndex("bodyID", haniwa.bodyID, limits.haniwaBodies);
  // The slot is optional, unlike the head and the body, which a haniwa must have.
  CheckOptionalIndex("equipStats", haniwa.equipStats, HaniwaSetInfo::SlotSum);
  if (haniwa.hasBEn) CheckEnchant("bEn", haniwa.bEn, limits);
}

void CheckItem(const ArtifactInfo& artifact, const SaveLimits& limits) {
  CheckEnum("artifactType", artifact.artifactType, ArtifactType::Totem);
  CheckEnum("ghostRank", artifact.ghostRank, GhostRank::Two);
  CheckLevel("level", artifact.level);
  CheckOptionalIndex("headDataID", artifact.headDataID, limits.haniwaHeads);
}

}  // namespace game
