/*
 * Reads the numbers behind the ruin's curse and draws pot contents and holy pot types from them.
 * The constructors check list lengths and ranges while loading, so the draws can index the lists
 * and build their ranges without checks of their own.
 */
#include "ground/tuning/curse_info.hpp"

#include "core/data/table_fields.hpp"
#include "engine/base/random.hpp"
#include "ground/tuning/depth.hpp"
#include "ground/tuning/table_shapes.hpp"

namespace game {
namespace {

constexpr int kPotTypeCount = 4;
// Both the required length of each potTypes list and the range of the draw in GetHolyPotType, so
// the two cannot drift apart.
constexpr int kHolyPotDraws = 10;
/// Leaves a layer enough normal blocks for everything else that is placed on one.
constexpr int kMaxPerLayer = 200;
// In squared cells, which spares a square root: a gap of (7, 0) gives 49 and is near, (5, 5) gives
// 50 and is far.
constexpr int kFarSquaredDistance = 50;

}  // namespace

// The upper limit leaves room for the + 1 in GetPotDropCount, which would overflow at INT32_MAX.
// minCount must stay declared before maxCount, whose check reads it.
CurseInfo::BinDropCountData::BinDropCountData(const DataValue& record)
    : minCount(record["minCount"].Int()),
      maxCount(record["maxCount"].IntIn(minCount, INT32_MAX - 1)) {}

CurseInfo::HolyBinTypeData::HolyBinTypeData(const DataValue& record)
    : potTypes(Sized(record["potTypes"], kHolyPotDraws).List(&ReadEnum<PotType>)) {}

CurseInfo::CurseInfo(const DataValue& table)
    : skullAddCurseLvList(Sized(table["skullAddCurseLvList"], kRuinLayerCount).Ints()),
      curseBinMinCountInHLayer(table["curseBinMinCountInHLayer"].IntIn(0, kMaxPerLayer)),
      curseBinMaxCountInHLayer(
          table["curseBinMaxCountInHLayer"].IntIn(curseBinMinCountInHLayer, kMaxPerLayer)),
      holyBinMinCountInHLayer(table["holyBinMinCountInHLayer"].IntIn(0, kMaxPerLayer)),
      holyBinMaxCountInHLayer(
          table["holyBinMaxCountInHLayer"].IntIn(holyBinMinCountInHLayer, kMaxPerLayer)),
      binDropCountDatas(ReadRecords<BinDropCountData>(table["binDropCountDatas"], kPotTypeCount)),
      holyBinTypeDatas(ReadRecords<HolyBinTypeData>(table["holyBinTypeDatas"], kRuinLayerCount)),
      altarNormalCount(table["altarNormalCount"].IntIn(0, kMaxPerLayer)),
      altarEnchaCount(table["altarEnchaCount"].IntIn(0, kMaxPerLayer)),
      altarGhostCount(table["altarGhostCount"].IntIn(0, kMaxPerLayer)),
      bigAltarCounts(
          Sized(table["bigAltarCounts"], kRuinLayerCount).List([this](const DataValue& count) {
            // Reads the three altar counts, so they must stay declared before bigAltarCounts;
            // members are initialised in the order of declaration.
            return count.IntIn(0, AltarSumInLayer());
          })),
      altarDropCount(table["altarDropCount"].Int()),
      altarDropGhostBonus(table["altarDropGhostBonus"].Int()),
      bigAltarMulti(table["bigAltarMulti"].Float()) {}

// With byGimlo set the distance does not matter and the count is always drawn. Otherwise a far pot
// gives a fixed count: the maximum for a curse pot, the minimum for other types.
int CurseInfo::GetPotDropCount(PotType potType, bool byGimlo, Cell pos, Cell playerPos) const {
  const BinDropCountData& counts = binDropCountDatas.at(static_cast<size_t>(potType));
  const Cell gap = pos - playerPos;
  if (!byGimlo && gap.x * gap.x + gap.y * gap.y >= kFarSquaredDistance) {
    return potType == PotType::Curse ? counts.maxCount : counts.minCount;
  }
  // The upper bound is exclusive, so the + 1 lets maxCount itself be drawn.
  return Random::Int(counts.minCount, counts.maxCount + 1);
}

// A type's chance is how often it is listed: three entries of ten make 30 percent. Row -99 still
// draws from layer 0, row -100 already from layer 1.
PotType CurseInfo::GetHolyPotType(int y) const {
  return holyBinTypeDatas[YPosToHundredLayer(y)].potTypes[Random::Int(0, kHolyPotDraws)];
}

}  // namespace game
