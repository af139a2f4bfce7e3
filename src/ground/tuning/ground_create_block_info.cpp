/*
 * Holds the weight tables and curves that decide what a generated cell becomes, and answers draws
 * by row and stage. The constructor checks the tables against each other and against the block
 * list, so that later draws stay within their lists. Normal blocks come from a curve per ground
 * plus an id offset, ruin blocks from one curve over the whole depth, and ghost ranks from a table
 * per layer followed by a chance to rise.
 */
#include "ground/tuning/ground_create_block_info.hpp"

#include "core/data/block/normal_block_data.hpp"
#include "ground/tuning/depth.hpp"
#include "ground/tuning/ruin_info.hpp"
#include "ground/tuning/table_shapes.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

// The distance in ids between the first blocks of two neighbouring grounds.
constexpr int kBlocksPerGround = 5;
constexpr int kHarderBlockPercent = 3;
// One weight for each value of VeinType, None included.
constexpr int kVeinTypeCount = 4;
constexpr int kCrateTypeCount = 3;

// Doubling the weight demands strictly more than half: of a sum of 1000, normal blocks need at
// least 501. Without this a random search for one could take very long, or never end if the weight
// were zero.
PercentCalcSO ReadBlockTypes(const DataValue& table) {
  PercentCalcSO types = ReadWeights(table, kBlockTypeCount);
  // The generators look for normal blocks at random until they find one.
  table["percent"].Require(
      2 * types.percent[static_cast<int>(BlockType::NormalBlock)] > types.valueSum,
      "must give normal blocks most of the weight");
  return types;
}

}  // namespace

GroundCreateBlockInfo::GroundCreateBlockInfo(const DataValue& table)
    : blockTypeNormal(ReadBlockTypes(table["blockTypeNormal"])),
      blockTypeRuin(ReadBlockTypes(table["blockTypeRuin"])),
      createOreNormal(ReadWeights(table["createOreNormal"], kVeinTypeCount)),
      createOreRuin(ReadWeights(table["createOreRuin"], kVeinTypeCount)),
      metalGroupCount(table["metalGroupCount"]),
      gemGroupCount(table["gemGroupCount"]),
      ruincoinGroupCount(table["ruincoinGroupCount"]),
      nBlockAllotCurves(ReadRecords<GroundValueCurve>(table["nBlockAllotCurves"], kGroundCount)),
      ruinNBlockAllotCurve(table["ruinNBlockAllotCurve"]),
      crateType(ReadWeights(table["crateType"], kCrateTypeCount)),
      boxRank(ReadWeights(table["boxRank"], kBoxRankCount)),
      artifactType(ReadWeights(table["artifactType"], kArtifactTypeCount)),
      ghostRanks(Sized(table["ghostRanks"], kRuinLayerCount).List([](const DataValue& ranks) {
        return ReadWeights(ranks, kGhostRankCount);
      })),
      artifactRoomRoomCount(table["artifactRoomRoomCount"]),
      artifactRoomArtifactCount(table["artifactRoomArtifactCount"]),
      artifactRoomTotemCountInHLayer(table["artifactRoomTotemCountInHLayer"]),
      artifactRoomGhostCount(table["artifactRoomGhostCount"]),
      artifactRoomHaveRuinBox(ReadWeights(table["artifactRoomHaveRuinBox"], 2)) {
  const int lastId = NormalBlockDataList::Entity().DataSum() - 1;
  for (int ground = 0; ground < kGroundCount; ++ground) {
    // GetNBlockDataByY adds the ground's offset to the curve's result, so the highest allowed
    // value shrinks by five per ground. With a lastId of 30, ground 4 may reach 10, and 10 + 20 is
    // the last block.
    table["nBlockAllotCurves"][ground]["maxValue"].IntIn(0, lastId - kBlocksPerGround * ground);
  }
  // The ruin's curve gives the id itself, so no offset is taken off.
  table["ruinNBlockAllotCurve"]["maxValue"].IntIn(0, lastId);
  // The picked index is the number of artifacts, so weight on entry 0 would produce empty rooms.
  table["artifactRoomArtifactCount"].Require(artifactRoomArtifactCount.percent[0] == 0,
                                             "must give no weight to a room without artifacts");
}

const PercentCalcSO& GroundCreateBlockInfo::GetBlockTypePercent(StageMode stageMode) const {
  return stageMode == StageMode::Ruin ? blockTypeRuin : blockTypeNormal;
}

const PercentCalcSO& GroundCreateBlockInfo::GetCreateOrePercent(StageMode stageMode) const {
  return stageMode == StageMode::Ruin ? createOreRuin : createOreNormal;
}

// In the ruin the depth -y goes straight into the curve. In the normal stage row -450 lies in
// ground 2 at index 50, and the curve's result is raised by 10 to reach that ground's blocks.
const NormalBlockData* GroundCreateBlockInfo::GetNBlockDataByY(int y, StageMode stageMode) const {
  if (stageMode == StageMode::Ruin) {
    return NormalBlockDataList::Get(ruinNBlockAllotCurve.Roll(-y, kHarderBlockPercent));
  }
  const int ground = YPosToGroundNumber(y);
  const int kind = nBlockAllotCurves[ground].Roll(YPosToInGroundIndex(y), kHarderBlockPercent);
  return NormalBlockDataList::Get(kind + kBlocksPerGround * ground);
}

// Draws nothing: the answer is the first block id of the stage, which is 0 outside the ruin.
const NormalBlockData* GroundCreateBlockInfo::GetWeakestNBlock(StageMode stageMode) {
  return NormalBlockDataList::Get(stageMode == StageMode::Ruin ? NormalBlockData::kFirstRuinID : 0);
}

// The layer's table gives a base rank, and a single roll may lift it one step, so Zero can become
// One but not Two.
GhostRank GroundCreateBlockInfo::GetGhostRankByYPos(int y) const {
  const int picked = ghostRanks[YPosToHundredLayer(y)].GetPercentIndex();
  const auto rank = static_cast<GhostRank>(picked);
  // Two is returned before the roll, because picked + 1 must not go beyond it.
  if (rank == GhostRank::Two) return rank;

  const RuinInfo& ruin = RuinInfo::Entity();
  const int ruinRank = SaveManager::saveDataGroundOtherRuin->ruinRank;
  const int chance = rank == GhostRank::Zero ? ruin.GhostRankUpPersGreen(ruinRank)
                                             : ruin.GhostRankUpPersGold(ruinRank);
  // The roll is 1 to 100, so a chance of 25 succeeds on 1 to 25, a chance of 0 never and one of
  // 100 always.
  return Random::Int(1, 101) <= chance ? static_cast<GhostRank>(picked + 1) : rank;
}

}  // namespace game
