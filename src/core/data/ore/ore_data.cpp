/*
 * Reads the ore table, holds it to a fixed order, and derives from an ore's place how deep it
 * lies. Building the list sorts the ores into metals and gems; outside the ruin, an ore's depth
 * follows from its index among its own type, so it can be asked only once the list is loaded.
 */
#include "core/data/ore/ore_data.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/enchant/enchant_level_chances.hpp"
#include "core/data/ore/ore_shape_sprite_creater.hpp"
#include "core/data/saved_progress.hpp"
#include "core/data/table_fields.hpp"
#include "core/util/array_method.hpp"

namespace game {
namespace {

constexpr int kOreCount = 36;
constexpr int kOresPerGround = 5;
constexpr int kMetalsPerGround = 3;
constexpr int kGroundDepth = 200;
constexpr int kLayerDepth = 100;
constexpr int kBottomDepth = 999;
constexpr int kMaxValue = 100'000;

// The ground's generator finds ores by their place in the list: metal and gem take turns, starting
// afresh in each ground and in the ruin.
OreType TypeOfPlace(int id) {
  // Before the ruin, ore 5 is place 4 and a metal, and ore 6 is place 0 and a metal too.
  const int place =
      id < OreData::kFirstRuinID ? (id - 1) % kOresPerGround : id - OreData::kFirstRuinID;
  return place % 2 == 0 ? OreType::Metal : OreType::Gem;
}

Cell LayerDepths(int layer) { return Cell{1, kLayerDepth} + kLayerDepth * layer; }

Cell MetalDepths(int metalIndex) {
  constexpr std::array<int, kMetalsPerGround + 1> kBorders{1, 70, 140, kGroundDepth};
  // Metal 4 is place 1 of the second ground: 70 to 140 plus 200 gives 270 to 340.
  const int place = metalIndex % kMetalsPerGround;
  return Cell{kBorders[place], kBorders[place + 1]} +
         kGroundDepth * (metalIndex / kMetalsPerGround);
}

}  // namespace

Sprite OreShapeInfo::GetShapeSprite(Color color) const {
  // Made once, so the colour of the first call also holds for later calls.
  if (!shapeSprite_) shapeSprite_ = OreShapeSpriteCreater::CreateShapeSprite(shapeArray_, color);
  return shapeSprite_;
}

std::vector<Cell> OreShapeInfo::CoveredCells(Cell start, bool reverse) const {
  std::vector<Cell> cells = shapeArray_.CellsOf(true);
  for (Cell& cell : cells) {
    // Mirrored within the shape before it is moved: in a shape 3 long, x 0 becomes 2.
    if (reverse) cell.x = shapeLength() - 1 - cell.x;
    cell += start;
  }
  return cells;
}

OreData::OreData(const DataValue& record)
    : Data(record),
      oreSprite(ReadSprite(record["oreSprite"])),
      oreColor(record["oreColor"].ToColor()),
      oreType(ReadEnum<OreType>(record["oreType"])),
      orePrice(record["orePrice"].IntIn(0, kMaxValue)),
      AtkBase(record["AtkBase"].IntIn(0, kMaxValue)),
      AtkPlus(record["AtkPlus"].IntIn(0, kMaxValue)),
      shapeInfo(ReadBoolGrid(record["shapeInfo"])),
      shapeSpriteRich(ReadSprite(record["shapeSpriteRich"])),
      veinSprite(ReadSprite(record["veinSprite"])),
      oreGroup(OreGroupDataList::Read(record["oreGroup"])) {
  record["oreGroup"].Require(oreGroup->oreType == oreType, "is a group of the other ore type");
}

const OreAmuletData* OreData::ThisAmuletData() const { return OreAmuletDataList::Get(DataID); }

std::string OreData::GetAtkText() const {
  return oreType == OreType::Gem ? std::to_string(AtkBase)
                                 : fmt::format("{}~{}", AtkBase, AtkBase + AtkPlus);
}

EnchantStats OreData::GetRandomEnchant() const {
  const EnchantData* enchant = ArrayMethod::GetRandom(oreGroup->enchantDatas);
  const int roll = Random::Int(1, 101);
  const auto chances = EnchantLevelChances(SavedProgress::SmithLv());
  int lv = 1;
  // At smith level 50 the chances are 50, 40 and 10: a roll up to 10 makes level 3, 11 to 50 level
  // 2, and the rest level 1.
  if (roll <= chances[2] + chances[1]) lv = roll <= chances[2] ? 3 : 2;
  // The cap comes after the roll, so a MaxLv of 2 turns each 3 into a 2.
  return {enchant, std::min(lv, enchant->MaxLv)};
}

Cell OreData::ProduceHeight() const {
  if (DataID == 0) return {0, 0};
  // Ruin ores come in pairs of metal and gem that share a layer, counted from depth 1 again.
  if (DataID >= kFirstRuinID) return LayerDepths((DataID - kFirstRuinID) / 2);
  const bool metal = oreType == OreType::Metal;
  const auto& kin = metal ? OreDataList::Entity().metalDatas : OreDataList::Entity().gemDatas;
  const int index = static_cast<int>(std::ranges::find(kin, this) - kin.begin());
  // Layer 9 would end at 1000, so the bottom cuts it to 999.
  return glm::min(metal ? MetalDepths(index) : LayerDepths(index), kBottomDepth);
}

OreDataList::OreDataList(const DataValue& table) : OreIndexedList(table) {
  table["list"].Require(DataSum() >= kOreCount, "needs the ores of every ground and ruin layer");
  // Ores are added in list order, which the index in ProduceHeight counts on.
  for (const OreData* ore : Real()) {
    const DataValue record = table["list"][ore->DataID];
    record["oreType"].Require(ore->oreType == TypeOfPlace(ore->DataID),
                              "breaks the order of metals and gems");
    (ore->oreType == OreType::Metal ? metalDatas : gemDatas).push_back(ore);
  }
}

void OreDataList::RequireParallel(const DataValue& table) const {
  // Sizes are compared first, so that each ore has a record to look up; the placeholder's label
  // must match too.
  table["list"].Require(table["list"].Size() == DataSum(), "needs one record for each ore");
  for (const OreData* ore : list) {
    const DataValue label = table["list"][ore->DataID]["DataLabel"];
    if (label.String() != ore->DataLabel) label.Fail("must be that of the ore " + ore->DataLabel);
  }
}

}  // namespace game
