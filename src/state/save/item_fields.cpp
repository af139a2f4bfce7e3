/*
 * Names the fields of each record that go into a save and hands SaveFields a reference to each
 * one. Because the field itself is passed and not its value, one list serves both to write a
 * record and to fill it on a load. The strings and the order of the calls are part of the save
 * format, while renaming a C++ member alone leaves the file as it was. Values are not checked
 * here: the CheckItem overloads do that for the items.
 */
#include "state/save/item_fields.hpp"

#include "state/save/save_fields.hpp"

namespace game {

void ListFields(SaveFields& fields, EnchantStats& enchant) {
  fields.Add("id", enchant.id);
  fields.Add("lv", enchant.lv);
}

void ListFields(SaveFields& fields, StorageBoxInfo& box) {
  fields.Add("boxRank", box.boxRank);
  fields.Add("getYPos", box.getYPos);
}

void ListFields(SaveFields& fields, GimloInfo& gimlo) {
  fields.Add("UsedOresID", gimlo.UsedOresID);
  fields.Add("Atk", gimlo.Atk);
  fields.Add("Cost", gimlo.Cost);
  fields.Add("Rank", gimlo.Rank);
  fields.Add("gimloEnchantStats", gimlo.gimloEnchantStats);
  fields.Add("favorite", gimlo.favorite);
  fields.Add("equipStats", gimlo.equipStats);
}

// A new field also needs its place in CaseBagSnapshot.
void ListFields(SaveFields& fields, GimloCaseInfo& gimloCase) {
  // The converter cuts a long text of cases at `},{` to read it on several threads. A list of
  // records among these fields could draw a cut into the middle of a case; that part would not
  // parse, and the whole text would be read again in order.
  fields.Add("baseCost", gimloCase.baseCost);
  fields.Add("gridNums", gimloCase.gridNums);
  fields.Add("favorite", gimloCase.favorite);
  fields.Add("bEnSts", gimloCase.bEnSts);
  fields.Add("hasBEn", gimloCase.hasBEn);
  fields.Add("bEnGrid", gimloCase.bEnGrid);
}

void ListFields(SaveFields& fields, AmuletInfo::CaseGridInfo& cell) {
  fields.Add("gridType", cell.gridType);
  fields.Add("targetStat", cell.targetStat);
}

void ListFields(SaveFields& fields, AmuletInfo::SetOreStats& chip) {
  fields.Add("leftDownPos", chip.leftDownPos);
  fields.Add("oreDataID", chip.oreDataID);
  fields.Add("isHelpChip", chip.isHelpChip);
  fields.Add("oreDir", chip.oreDir);
}

void ListFields(SaveFields& fields, AmuletInfo& amulet) {
  fields.Add("favorite", amulet.favorite);
  fields.Add("isEquipped", amulet.isEquipped);
  fields.Add("materialOresIDList", amulet.materialOresIDList);
  fields.Add("caseGridInfosArray", amulet.caseGridInfosArray);
  fields.Add("setOreStatsList", amulet.setOreStatsList);
  fields.Add("bonusEffectType", amulet.bonusEffectType);
  fields.Add("effectTileBonusIndex", amulet.effectTileBonusIndex);
  fields.Add("effectTilePosList", amulet.effectTilePosList);
  fields.Add("curseState", amulet.curseState);
  fields.Add("maxPowerCount", amulet.maxPowerCount);
  fields.Add("currentPowerCount", amulet.currentPowerCount);
}

// A type apart from AmuletInfo::SetOreStats in spite of the shared name: a piece has `reverse`
// where a chip has `isHelpChip` and `oreDir`, so a change to one format does not carry over to the
// other.
void ListFields(SaveFields& fields, OreTreeCaseInfo::SetOreStats& piece) {
  fields.Add("leftDownPos", piece.leftDownPos);
  fields.Add("oreDataID", piece.oreDataID);
  fields.Add("reverse", piece.reverse);
}

void ListFields(SaveFields& fields, OreTreeCaseInfo& treeCase) {
  fields.Add("gridNums", treeCase.gridNums);
  fields.Add("settedOreStatsList", treeCase.settedOreStatsList);
  // Saved beside the pieces and not worked out from them, so a load brings back what the file
  // says.
  fields.Add("isFullSetted", treeCase.isFullSetted);
  fields.Add("isEquipped", treeCase.isEquipped);
  fields.Add("favorite", treeCase.favorite);
}

void ListFields(SaveFields& fields, HaniwaInfo& haniwa) {
  fields.Add("baseLv", haniwa.baseLv);
  fields.Add("plusLv", haniwa.plusLv);
  fields.Add("headID", haniwa.headID);
  fields.Add("bodyID", haniwa.bodyID);
  fields.Add("equipStats", haniwa.equipStats);
  fields.Add("bEn", haniwa.bEn);
  fields.Add("hasBEn", haniwa.hasBEn);
  fields.Add("favorite", haniwa.favorite);
  fields.Add("coinSmithCount", haniwa.coinSmithCount);
}

void ListFields(SaveFields& fields, ArtifactInfo& artifact) {
  fields.Add("artifactType", artifact.artifactType);
  fields.Add("ghostRank", artifact.ghostRank);
  fields.Add("level", artifact.level);
  fields.Add("headDataID", artifact.headDataID);
}

void ListFields(SaveFields& fields, GhostInfo& ghost) { fields.Add("rank", ghost.rank); }

// The index fields hold places in item lists, not identities. If the item at place 0 is taken out,
// the one at 3 moves to 2, and a preset that still says 3 means another item.
void ListFields(SaveFields& fields, MysetInfo& preset) {
  fields.Add("setName", preset.setName);
  fields.Add("setGimloIndexList", preset.setGimloIndexList);
  fields.Add("setHaniwaIndexList", preset.setHaniwaIndexList);
  fields.Add("setTotemIDList", preset.setTotemIDList);
  fields.Add("setOreTreeCaseIndex", preset.setOreTreeCaseIndex);
  fields.Add("setAmuletIndex", preset.setAmuletIndex);
}

}  // namespace game
