/*
 * Answers what a row holds in each stage: coin value, ores, seals and gimlo cases.
 * CurrentGroundInfo picks the table by the active stage mode, and callers then use the shared base
 * interface. The normal stage reads some curves by the row within its ground and others by total
 * depth with random scatter, while the ruin reads its coin curve at the exact depth and finds ores
 * by layer. Ore ids are computed, so they depend on the order of the ore list.
 */
#include "ground/tuning/ground_info.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/table_fields.hpp"
#include "ground/tuning/table_shapes.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

// Five grounds of 200 rows, with a seal for every 100 rows.
constexpr int kNormalSealBands = 10;

/// Each ground's ores alternate in the list: metal, gem, metal, gem, metal.
constexpr int kMetalsPerGround = 3;
constexpr int kGemsPerGround = 2;
// The step in ids from one ground to the next: the normal stage uses ids 1 to 25, and the ruin
// starts at 26.
constexpr int kOresPerGround = kMetalsPerGround + kGemsPerGround;

/// How far from its row a curve may be read.
constexpr int kCurveScatter = 30;

constexpr int kMinCaseCells = 8;
constexpr int kMaxCaseCells = 42;
/// After the ending some cases are small again, for the sake of their low cost.
constexpr int kSmallCasePercent = 20;
constexpr int kMaxSmallCaseCells = 24;

// Steps of two skip the other kind of ore. In ground 2 a metal of rank 1 is 1 + 2 + 10 = 13, and a
// gem of rank 0 is 2 + 0 + 10 = 12.
const OreData* OreOfGround(int y, const GroundValueCurve& curve, int firstId) {
  const int rank = GroundInfo::CalcLayerCurveIValue(y, curve, 0);
  return OreDataList::Get(firstId + 2 * rank + kOresPerGround * YPosToGroundNumber(y));
}

}  // namespace

GroundInfoBase::SealInfo::SealInfo(const DataValue& record)
    : sealColor(record["sealColor"].ToColor()),
      sealBlockHp(record["sealBlockHp"].IntIn(1, INT32_MAX)) {}

// sealBands sets how many seal records the table is read for, and YPosToSealIndex later limits its
// result by the size of that list.
GroundInfoBase::GroundInfoBase(const DataValue& table, int sealBands)
    : blockCover(ReadSprite(table["blockCover"])),
      blockCoverBack(ReadSprite(table["blockCoverBack"])),
      topMenuBack(ReadSprite(table["topMenuBack"])),
      skyColor(table["skyColor"].ToColor()),
      skyColorSub(table["skyColorSub"].ToColor()),
      bgm(ReadSound(table["bgm"])),
      topmenuParticleSprite0(ReadSprite(table["topmenuParticleSprite0"])),
      topmenuParticleSprite1(ReadSprite(table["topmenuParticleSprite1"])),
      crateDropItemsPercent(ReadWeights(table["crateDropItemsPercent"], 5)),
      sealInfos(ReadRecords<SealInfo>(table["sealInfos"], sealBands)) {}

const GroundInfoBase& CurrentGroundInfo() {
  if (StageManager::ActiveStageMode() == StageMode::Ruin) return GroundInfoRuin::Entity();
  return GroundInfo::Entity();
}

GroundInfo::GroundInfo(const DataValue& table)
    : GroundInfoBase(table, kNormalSealBands),
      coinCurve(table["coinCurve"]),
      coinCurveAfterClear(table["coinCurveAfterClear"]),
      gimloCaseOpenGridCurve(table["gimloCaseOpenGridCurve"]),
      metalAllotCurve(table["metalAllotCurve"]),
      gemAllotCurve(table["gemAllotCurve"]),
      lockEnchantTaskList(table["lockEnchantTaskList"].List(&EnchantDataList::Read)) {
  // A higher rank would run into the next ground's ids: metal rank 3 in ground 0 would be 7, the
  // first gem of ground 1.
  table["metalAllotCurve"]["maxValue"].IntIn(0, kMetalsPerGround - 1);
  table["gemAllotCurve"]["maxValue"].IntIn(0, kGemsPerGround - 1);
  // The locks fill a row from the left, one to a column, so there cannot be more of them than
  // columns.
  table["lockEnchantTaskList"].Require(std::ssize(lockEnchantTaskList) <= GROUNDWIDTH,
                                       "is longer than a row");
}

// Takes only the row within its ground, so rows -50 and -250 both read the curve at 50.
int GroundInfo::CalcLayerCurveIValue(int y, const GroundValueCurve& curve, int rankUpChance) {
  return curve.Roll(YPosToInGroundIndex(y), rankUpChance);
}

// Row -450 has offset 49 in ground 2, so the curve is read somewhere from 420 to 479. The limits
// keep the reading inside the ground: row -1 reads 1 to 30 and row -200 reads 370 less 200 to 199,
// that is 170 to 199.
float GroundInfo::CalcGroundCurveValue(int y, const GroundValueCurve& curve) {
  const int offset = YPosToInGroundIndex(y) - 1;
  const int first = std::max(offset - kCurveScatter, 0) + 1;
  const int last = std::min(offset + kCurveScatter, kGroundRows - 1);
  const int depth = kGroundRows * YPosToGroundNumber(y) + Random::Int(first, last + 1);
  return curve.curve.Evaluate(static_cast<float>(depth));
}

// Averages two separately scattered readings, one here and one at the depth record, then varies
// the result by 0.9 to 1.05. Readings of 20 and 30 give 25, and so 22.5 to 26.25 before rounding.
int GroundInfo::CalcGimloCaseGridCount(int y) {
  const SaveDataGeneral& progress = *SaveManager::saveDataGeneral;
  const GroundValueCurve& curve = Entity().gimloCaseOpenGridCurve;
  const float here = CalcGroundCurveValue(y, curve);
  const float atRecord = CalcGroundCurveValue(progress.ReachHeightRecord, curve);
  int count = RoundToInt((here + atRecord) * 0.5f * Random::Float(0.9f, 1.05f));
  if (progress.alreadyShowEnding && Random::Int(1, 101) <= kSmallCasePercent) {
    // Replaces the count outright, whatever the depth; the draw runs from 8 to 24.
    count = Random::Int(kMinCaseCells, kMaxSmallCaseCells + 1);
  }
  // Holds the curve's result to 8 to 42 cells, however low or high the table goes.
  return std::clamp(count, kMinCaseCells, kMaxCaseCells);
}

float GroundInfo::GetCoinValueByYPos(int y) const {
  const bool cleared = SaveManager::saveDataGeneral->alreadyShowEnding;
  return CalcGroundCurveValue(y, cleared ? coinCurveAfterClear : coinCurve);
}

const OreData* GroundInfo::GetOreMetalByYPos(int y) const {
  return OreOfGround(y, metalAllotCurve, 1);
}

const OreData* GroundInfo::GetOreGemByYPos(int y) const { return OreOfGround(y, gemAllotCurve, 2); }

GimloCasePtr GroundInfo::GetGimloCaseByY(int y, bool enchantActive, bool tutorialGimloCase) const {
  std::optional<EnchantStats> bonus;
  if (enchantActive) {
    // An even choice between the row's gem and its metal; the ore is itself drawn from the row's
    // curve.
    const OreData* ore = Random::Int(0, 2) == 1 ? GetOreGemByYPos(y) : GetOreMetalByYPos(y);
    // Without enchantActive the bonus stays empty and is passed on that way.
    bonus = ore->GetRandomEnchant();
  }
  return GimloCaseCreater::CreateGimloCase(CalcGimloCaseGridCount(y), bonus, tutorialGimloCase);
}

GroundInfoRuin::GroundInfoRuin(const DataValue& table)
    : GroundInfoBase(table, kRuinLayerCount), coinValueCurve(table["coinValueCurve"]) {}

float GroundInfoRuin::GetCoinValueByYPos(int y) const {
  return coinValueCurve.curve.Evaluate(static_cast<float>(-y));
}

// Row -250 is in band 2 and gives 26 + 4 = 30. Rows below the fifth layer are held to band 4, so
// they still give 34.
const OreData* GroundInfoRuin::GetOreMetalByYPos(int y) const {
  return OreDataList::Get(OreStartIndex + 2 * YPosToBand(y, kRuinLayerCount));
}

// Relies on each gem coming directly after its metal in the ore list.
const OreData* GroundInfoRuin::GetOreGemByYPos(int y) const {
  return OreDataList::Get(GetOreMetalByYPos(y)->DataID + 1);
}

}  // namespace game
