#include "core/data/block/normal_block_data.hpp"
#include "core/util/util_method.hpp"
#include "ground/generation/ground_creators.hpp"
#include "ground/generation/ruin_rooms.hpp"
#include "ground/tuning/curse_info.hpp"
#include "ground/tuning/ground_create_block_info.hpp"
#include "ground/tuning/ground_info.hpp"

namespace game {

using namespace generation;

namespace {

using Grid = GroundBlockInfosCreatorBase::Grid;

constexpr int kAltarRock = NormalBlockData::kAltarRockID;
constexpr int kHardAltarRock = NormalBlockData::kHardAltarRockID;
constexpr int kAltarRingReach = 2;
constexpr int kGhostsPerLayer = 4;

/// A normal block at most `reach` columns from the middle, between two depths within the layer.
Cell FindInLayer(const Grid& grid, int layer, int reach, int minDepth, int maxDepth) {
  return FindNormalBlock(grid, [=] {
    return Cell{RollColumn(0, reach), -kBandRows * layer - Roll(minDepth, maxDepth)};
  });
}

/// Turns half of the blocks beside an altar, and a quarter of the next ring, into its rock.
void SurroundAltar(Grid& grid, Cell altar) {
  for (int y = -kAltarRingReach; y <= kAltarRingReach; ++y) {
    for (int x = -kAltarRingReach; x <= kAltarRingReach; ++x) {
      const Cell pos = altar + Cell{x, y};
      const int ring = std::max(std::abs(x), std::abs(y));
      if (!Holds(grid, pos, BlockType::NormalBlock) || Roll(1, 2 * ring) != 1) continue;
      const int id = Roll(0, 2) == 0 ? kAltarRock : kHardAltarRock;
      grid.Access(pos) = NormalBlockCell::SetInfoBlockID(grid.Access(pos), id);
    }
  }
  const Cell below = altar + Cell{0, -1};
  if (Holds(grid, below, BlockType::Empty))
    grid.Access(below) = NormalBlockOf(Roll(kAltarRock, kHardAltarRock));
}

void PlaceAltars(Grid& grid, int layer) {
  const CurseInfo& curse = CurseInfo::Entity();
  std::vector<AltarType> types(curse.altarNormalCount, AltarType::Normal);
  types.insert(types.end(), curse.altarEnchaCount, AltarType::Encha);
  types.insert(types.end(), curse.altarGhostCount, AltarType::Ghost);

  const int count = curse.AltarSumInLayer();
  const std::vector<int> big = UtilMethod::PickUpNums(curse.bigAltarCounts[layer], 0, count - 1);
  for (int i = 0; i < count; ++i) {
    const Cell pos = FindInLayer(grid, layer, 22, 5, 89);
    const Cell altar = AltarCell::SetInfoAltarType(InfoOf(BlockType::Altar), types[i]);
    grid.Access(pos) = AltarCell::SetInfoBigAltar(altar, std::ranges::count(big, i) > 0);
    SurroundAltar(grid, pos);
  }
}

void PlacePots(Grid& grid, int layer) {
  const CurseInfo& curse = CurseInfo::Entity();
  const int cursed = Roll(curse.curseBinMinCountInHLayer, curse.curseBinMaxCountInHLayer);
  const int holy = Roll(curse.holyBinMinCountInHLayer, curse.holyBinMaxCountInHLayer);
  for (int i = 0; i < cursed + holy; ++i) {
    const Cell pos = FindInLayer(grid, layer, 27, 3, 97);
    const PotType type = i < cursed ? PotType::Curse : curse.GetHolyPotType(pos.y);
    grid.Access(pos) = RuinPotCell::SetInfoPotType(InfoOf(BlockType::RuinPot), type);
  }
}

void PlaceGhosts(Grid& grid, int layer) {
  for (int i = 0; i < kGhostsPerLayer; ++i) {
    const Cell pos = FindInLayer(grid, layer, 27, 3, 96);
    const GhostRank rank = GroundCreateBlockInfo::Entity().GetGhostRankByYPos(pos.y);
    grid.Access(pos) = GhostCell::SetInfoGhostRank(InfoOf(BlockType::Ghost), rank);
  }
}

}  // namespace

Grid GroundBlockInfosCreatorRuin::CreateBlockInfos() const {
  Grid grid = CreateBlockInfosBase();
  for (const auto step : {PlaceArtifactRooms, PlaceAltars, PlacePots, PlaceGhosts}) {
    for (int layer = 0; layer < kRuinLayerCount; ++layer) step(grid, layer);
  }
  BuildBottomChamber(grid, YPosLimit());
  return grid;
}

const GroundInfoBase& GroundBlockInfosCreatorRuin::groundInfo() const {
  return GroundInfoRuin::Entity();
}

}  // namespace game
