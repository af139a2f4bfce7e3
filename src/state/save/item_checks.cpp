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

void CheckIndexList(std::string_view field, const std::vector<int>& indexes, int length) {
  CheckThat(field, !indexes.empty(), "is empty");
  for (const int index : indexes) CheckIndex(field, index, length);
}

void CheckEnchant(const EnchantStats& enchant, const SaveLimits& limits) {
  CheckIndex("An enchant's id", enchant.id, limits.Enchants());
  CheckRange("An enchant's lv", enchant.lv, 1, limits.enchantLevels[enchant.id]);
}

void CheckAmuletCell(const AmuletInfo::CaseGridInfo& cell) {
  CheckEnum("gridType", cell.gridType, AmuletInfo::CaseGridType::Power);
  if (AmuletInfoExt::IsStatTile(cell.gridType)) {
    CheckIndex("targetStat", static_cast<int>(cell.targetStat), AmuletInfo::kStatCount);
  }
}

void CheckChip(const AmuletInfo::SetOreStats& chip, const SaveLimits& limits) {
  CheckIndex("A chip's oreDataID", chip.oreDataID,
             chip.isHelpChip ? limits.helpChips : limits.ores);
  CheckEnum("oreDir", chip.oreDir, Direction::Left);
  CheckCorner(chip.leftDownPos, kAmuletSize);
  const AmuletInfo::ChipCells cells = chip.GetInCasePosList();
  CheckCells("A chip's tile", cells.tiles, kAmuletSize);
  CheckCells("A chip's plug", cells.plugs, kAmuletSize);
}

void CheckAmuletBonus(const AmuletInfo& amulet, const SaveLimits& limits) {
  using Bonus = AmuletInfo::BonusEffectType;
  CheckEnum("bonusEffectType", amulet.bonusEffectType, Bonus::Totem);
  CheckIndex("effectTileBonusIndex", amulet.effectTileBonusIndex,
             amulet.bonusEffectType == Bonus::Totem ? limits.totems : limits.Enchants());
  CheckThat("effectTilePosList", amulet.effectTilePosList.size() <= AmuletInfo::kMaxEffectTiles,
            "is too long");
  CheckCells("effectTilePosList", amulet.effectTilePosList, kAmuletSize);
}

}  // namespace

void CheckItem(const StorageBoxInfo& box) { CheckEnum("boxRank", box.boxRank, BoxRank::Gold); }

void CheckItem(const GimloInfo& gimlo, const SaveLimits& limits) {
  CheckIndexList("UsedOresID", gimlo.UsedOresID, limits.ores);
  CheckRange("Rank", gimlo.Rank, 1, GimloInfo::kMaxRank);
  for (const EnchantStats& enchant : gimlo.gimloEnchantStats) CheckEnchant(enchant, limits);
  if (gimlo.IsEquiped()) {
    const auto [set, slot] = gimlo.GetEquipStats();
    CheckEnum("A gimlo's equip set", set, EquipNumber::One);
    CheckEnum("A gimlo's equip slot", slot, EquipIndex::Two);
  }
}

void CheckItem(const GimloCaseInfo& gimloCase, const SaveLimits& limits) {
  CheckRange("baseCost", gimloCase.baseCost, 1, kMaxCaseCost);
  CheckIndexList("gridNums", gimloCase.gridNums, kGimloCaseSize.x * kGimloCaseSize.y);
  if (gimloCase.hasBEn) {
    CheckEnchant(gimloCase.bEnSts, limits);
    CheckCell("bEnGrid", gimloCase.bEnGrid, kGimloCaseSize);
  }
}

void CheckItem(const AmuletInfo& amulet, const SaveLimits& limits) {
  CheckIndexList("materialOresIDList", amulet.materialOresIDList, limits.ores);
  for (const auto& cell : amulet.caseGridInfosArray) CheckAmuletCell(cell);
  for (const auto& chip : amulet.setOreStatsList) CheckChip(chip, limits);
  CheckAmuletBonus(amulet, limits);
  CheckEnum("curseState", amulet.curseState, AmuletInfo::CurseState::Purify);

  const int fullestPower = kAmuletSize.x * kAmuletSize.y * AmuletInfo::StatTileValue +
                           AmuletInfo::kMaxEffectTiles * AmuletInfo::EffectTileValue;
  CheckRange("maxPowerCount", amulet.maxPowerCount, 0, fullestPower);
  CheckRange("currentPowerCount", amulet.currentPowerCount, 0, fullestPower);
}

void CheckItem(const OreTreeCaseInfo& treeCase, const SaveLimits& limits) {
  CheckIndexList("gridNums", treeCase.gridNums, kTreeCaseSize.x * kTreeCaseSize.y);
  for (const auto& piece : treeCase.settedOreStatsList) {
    CheckIndex("A piece's oreDataID", piece.oreDataID, limits.ores);
    CheckCorner(piece.leftDownPos, kTreeCaseSize);
    CheckCells("A piece's cell", piece.CoveredCells(), kTreeCaseSize);
  }
}

void CheckItem(const HaniwaInfo& haniwa, const SaveLimits& limits) {
  CheckLevel("baseLv", haniwa.baseLv);
  CheckLevel("plusLv", haniwa.plusLv);
  CheckLevel("coinSmithCount", haniwa.coinSmithCount);
  CheckIndex("headID", haniwa.headID, limits.haniwaHeads);
  CheckIndex("bodyID", haniwa.bodyID, limits.haniwaBodies);
  CheckOptionalIndex("A haniwa's equipStats", haniwa.equipStats, HaniwaSetInfo::SlotSum);
  if (haniwa.hasBEn) CheckEnchant(haniwa.bEn, limits);
}

void CheckItem(const ArtifactInfo& artifact, const SaveLimits& limits) {
  CheckEnum("artifactType", artifact.artifactType, ArtifactType::Totem);
  CheckEnum("ghostRank", artifact.ghostRank, GhostRank::Two);
  CheckLevel("level", artifact.level);
  CheckOptionalIndex("headDataID", artifact.headDataID, limits.haniwaHeads);
}

}  // namespace game
