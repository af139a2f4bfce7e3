#include "ground/generation/ruin_rooms.hpp"

#include "core/data/haniwa/haniwa_data.hpp"
#include "ground/generation/ground_creator_base.hpp"
#include "ground/tuning/depth.hpp"
#include "ground/tuning/ground_create_block_info.hpp"

namespace game::generation {
namespace {

using Grid = GroundArray<Cell>;

constexpr int kRoomHeight = ArtifactRoomCell::kRoomHeight;
/// Rooms keep this far from each other's roofs, unless so many places have been tried in vain.
constexpr int kRoomSpacing = 15;
constexpr int kSpacedAttempts = 25;
constexpr int kKnownHeadChance = 30;

/// From the middle to a side wall.
constexpr int kChamberReach = 7;
constexpr int kChamberDepth = 4;
constexpr int kLeftMummyBorder = 60;
constexpr int kRightMummyBorder = 80;

struct RoomPlan {
  int artifacts;
  bool hasBox;
  int ghosts;
  bool hasTotem;

  int Width() const { return artifacts + 2; }
};

Cell ArtifactOf(ArtifactType type) {
  return ArtifactCell::SetInfoArtifactType(InfoOf(BlockType::Artifact), type);
}

Cell HaniwaWithRandomHead() {
  const int head = HaniwaHeadDataList::Entity().GetRandomElement()->DataID;
  return ArtifactCell::SetInfoHeadID(ArtifactOf(ArtifactType::Haniwa), head);
}

/// Whether a cell of that type lies in the room or within `margin` of it.
bool IsNearRoom(const Grid& grid, Cell corner, int width, int margin, BlockType type) {
  for (int y = -margin; y < kRoomHeight + margin; ++y) {
    for (int x = -margin; x < width + margin; ++x) {
      if (Holds(grid, corner + Cell{x, y}, type)) return true;
    }
  }
  return false;
}

/// The lower left cell.
Cell FindRoomPlace(const Grid& grid, int layer, int width) {
  for (int attempt = 1;; ++attempt) {
    const Cell corner{Roll(-26, 27 - width), -kBandRows * layer - Roll(10, 94)};
    if (IsNearRoom(grid, corner, width, 0, BlockType::SealBallStage)) continue;
    if (attempt > kSpacedAttempts) return corner;
    if (!IsNearRoom(grid, corner, width, kRoomSpacing, BlockType::ArtifactRoomOpen)) return corner;
  }
}

void BuildRoomShell(Grid& grid, Cell corner, int width) {
  const Cell wall =
      ArtifactRoomCell::SetInfoRoomData(InfoOf(BlockType::ArtifactRoom), corner, width);
  const Cell roof = BlockCell::SetInfoBlocktype(wall, BlockType::ArtifactRoomOpen);
  for (int y = 0; y < kRoomHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool isWall = y == 0 || x == 0 || x == width - 1;
      const Cell inner = y == kRoomHeight - 1 ? roof : InfoOf(BlockType::Empty);
      grid.Access(corner + Cell{x, y}) = isWall ? wall : inner;
    }
  }
}

void FurnishRoom(Grid& grid, Cell corner, const RoomPlan& plan) {
  const int floorY = corner.y + 1;
  const auto anyColumn = [&] { return corner.x + Roll(1, plan.artifacts); };

  for (int x = corner.x + 1; x <= corner.x + plan.artifacts; ++x) {
    grid.Access(x, floorY) =
        Roll(1, 99) <= kKnownHeadChance ? HaniwaWithRandomHead() : ArtifactOf(ArtifactType::Haniwa);
  }
  if (plan.hasBox) grid.Access(anyColumn(), floorY) = InfoOf(BlockType::RuinBox);
  // Last, so that the totem wins a column that the box drew too.
  if (plan.hasTotem) grid.Access(anyColumn(), floorY) = ArtifactOf(ArtifactType::Totem);

  for (int i = 0; i < plan.ghosts; ++i) {
    const GhostRank rank = GroundCreateBlockInfo::Entity().GetGhostRankByYPos(floorY + 1);
    grid.Access(anyColumn(), floorY + 1) =
        GhostCell::SetInfoGhostRank(InfoOf(BlockType::Ghost), rank);
  }
}

void SetMummy(Grid& grid, Cell pos, int borderCurse) {
  grid.Access(pos) = MummyCell::SetInfoBorderCurse(InfoOf(BlockType::Mummy), borderCurse);
  grid.Access(pos + Cell{0, 1}) = InfoOf(BlockType::MummyTransparent);
}

}  // namespace

void PlaceArtifactRooms(Grid& grid, int layer) {
  const GroundCreateBlockInfo& tables = GroundCreateBlockInfo::Entity();
  const int rooms = tables.artifactRoomRoomCount.GetPercentIndex();
  const int totemRooms = layer == 0 ? 0 : tables.artifactRoomTotemCountInHLayer.GetPercentIndex();
  for (int room = 0; room < rooms; ++room) {
    const RoomPlan plan{.artifacts = tables.artifactRoomArtifactCount.GetPercentIndex(),
                        .hasBox = tables.artifactRoomHaveRuinBox.GetPercentIndex() == 1,
                        .ghosts = tables.artifactRoomGhostCount.GetPercentIndex(),
                        .hasTotem = room < totemRooms};
    const Cell corner = FindRoomPlace(grid, layer, plan.Width());
    BuildRoomShell(grid, corner, plan.Width());
    FurnishRoom(grid, corner, plan);
  }
}

void BuildBottomChamber(Grid& grid, int y) {
  const auto setPair = [&](int x, int row, Cell info) {
    grid.Access(x, row) = grid.Access(-x, row) = info;
  };
  const Cell bedrock = InfoOf(BlockType::BedRock);
  for (int x = kChamberReach; x <= EDGEPOS_RIGHT; ++x) setPair(x, y, bedrock);
  for (int depth = 1; depth < kChamberDepth; ++depth) setPair(kChamberReach, y - depth, bedrock);
  for (int x = 0; x <= kChamberReach; ++x) setPair(x, y - kChamberDepth, bedrock);

  const int floorY = y - kChamberDepth + 1;
  for (const int x : {1, 4, 5, 6}) setPair(x, floorY, HaniwaWithRandomHead());
  setPair(2, floorY, ArtifactOf(ArtifactType::Totem));
  SetMummy(grid, {-3, floorY}, kLeftMummyBorder);
  SetMummy(grid, {3, floorY}, kRightMummyBorder);
}

}  // namespace game::generation
