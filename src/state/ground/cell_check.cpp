/*
 * Walks a whole ground and tests each cell's number pair against the enumerations, the table sizes
 * in the limits and the ground's edges. CheckCell picks the test by block type and decodes y with
 * that type's own getters, so a change of packing in the cell structs changes what is tested here.
 * The first bad cell ends the walk with an error that names its place.
 */
#include "state/ground/cell_check.hpp"

#include "state/ground/cell_info.hpp"
#include "state/save/save_data_ground.hpp"
#include "state/save/save_limits.hpp"

namespace game {
namespace {

/// Broken altars are counted for each layer of the ruin.
constexpr int kDeepestAltar = 1 - 100 * SaveDataGroundOtherRuin::kLayerCount;

void CheckNormalBlock(Cell info, const SaveLimits& limits) {
  CheckIndex("A block id", NormalBlockCell::GetInfoBlockID(info), limits.normalBlocks);
  // Key and ruin coin codes share the digits of an ore id, so the id is tested only for ores: y =
  // 305 means block 5 with ore 3.
  if (NormalBlockCell::GetInfoAttachment(info) == Attachment::Ore) {
    CheckIndex("A block's ore", NormalBlockCell::GetAttachedOreID(info), limits.ores);
  }
}

void CheckRoom(Cell info) {
  const auto [corner, width] = ArtifactRoomCell::GetInfoRoomData(info);
  CheckRange("A room's left column", corner.x, EDGEPOS_LEFT, EDGEPOS_RIGHT);
  // The corner is the lowest row, so a room four rows high must start at -3 or deeper to keep its
  // roof at or below row 0.
  CheckRange("A room's bottom row", corner.y, -GROUNDHEIGHT, 1 - ArtifactRoomCell::kRoomHeight);
  // The limit depends on the column tested above: from column 20 to the edge at 28, a room is at
  // most 9 wide.
  CheckRange("A room's width", width, 1, EDGEPOS_RIGHT - corner.x + 1);
}

void CheckCell(Cell pos, Cell info, const SaveLimits& limits) {
  switch (BlockCell::GetInfoBlocktype(info)) {
    case BlockType::NormalBlock:
      return CheckNormalBlock(info, limits);
    case BlockType::Crate:
      return CheckEnum("A crate's type", CrateCell::GetInfoCrateType(info), CrateType::Bomb);
    case BlockType::TreasureBox:
      return CheckEnum("A box's rank", TreasureBoxCell::GetInfoBoxRank(info), BoxRank::Gold);
    case BlockType::LastLockBlock:
      // Locks stand centred on column 0; with 5 tasks, columns -2 to 2 become places 0 to 4.
      return CheckIndex("A lock's place", pos.x + limits.lockTasks / 2, limits.lockTasks);
    case BlockType::RuinPot:
      return CheckEnum("A pot's type", RuinPotCell::GetInfoPotType(info), PotType::HolyLarge);
    case BlockType::Artifact:
      CheckEnum("An artifact's type", ArtifactCell::GetInfoArtifactType(info), ArtifactType::Totem);
      return CheckOptionalIndex("An artifact's head", ArtifactCell::GetInfoHeadID(info),
                                limits.haniwaHeads);
    case BlockType::Ghost:
      return CheckEnum("A ghost's rank", GhostCell::GetInfoGhostRank(info), GhostRank::Two);
    case BlockType::ArtifactRoom:
    case BlockType::ArtifactRoomOpen:
      return CheckRoom(info);
    case BlockType::Altar:
      CheckRange("An altar's row", pos.y, kDeepestAltar, 0);
      return CheckEnum("An altar's type", AltarCell::GetInfoAltarType(info), AltarType::Encha);
    // A number outside the enumeration survives the cast, matches no case and is refused here.
    default:
      return CheckIndex("A block type", info.x, kBlockTypeCount);
  }
}

}  // namespace

void CheckCells(const GroundArray<Cell>& ground, const SaveLimits& limits) {
  for (int y = 0; y >= -GROUNDHEIGHT; --y) {
    for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) {
      try {
        CheckCell({x, y}, ground.Access(x, y), limits);
      } catch (const DataError& error) {
        throw DataError(fmt::format("The cell ({}, {}): {}", x, y, error.what()));
      }
    }
  }
}

}  // namespace game
