#include "ground/generation/ground_creators.hpp"
#include "ground/tuning/ground_info.hpp"

namespace game {

using namespace generation;

namespace {

using Grid = GroundBlockInfosCreatorBase::Grid;

constexpr size_t kSealBallsPerBand = 3;

void PlaceSealBalls(Grid& grid, int band) {
  std::vector<Cell> places;
  while (places.size() < kSealBallsPerBand) {
    const Cell pos{Roll(EDGEPOS_LEFT, EDGEPOS_RIGHT), -kBandRows * band - Roll(10, 94)};
    if (Holds(grid, pos + Cell{0, -1}, BlockType::HealBlock)) continue;
    if (std::ranges::find(places, pos) == places.end()) places.push_back(pos);
  }
  for (Cell pos : places) grid.Access(pos) = InfoOf(BlockType::SealBallStage);
}

void BuildFloor(Grid& grid, int y) {
  grid.SetRow(y + 1, InfoOf(BlockType::HealBlock));
  grid.SetRow(y, InfoOf(BlockType::BedRock));
  const auto locks = static_cast<int>(GroundInfo::Entity().lockEnchantTaskList.size());
  for (int i = 0; i < locks; ++i) grid.Access(i - locks / 2, y) = InfoOf(BlockType::LastLockBlock);
}

}  // namespace

Grid GroundBlockInfosCreator::CreateBlockInfos() const {
  Grid grid = CreateBlockInfosBase();
  for (int band = 0; band < (1 - YPosLimit()) / kBandRows; ++band) PlaceSealBalls(grid, band);
  BuildFloor(grid, YPosLimit());
  return grid;
}

const GroundInfoBase& GroundBlockInfosCreator::groundInfo() const { return GroundInfo::Entity(); }

Grid GenerateGround(StageMode stage) {
  if (stage == StageMode::Ruin) return GroundBlockInfosCreatorRuin().CreateBlockInfos();
  return GroundBlockInfosCreator().CreateBlockInfos();
}

}  // namespace game
