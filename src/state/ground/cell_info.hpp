#pragma once

#include "core/data/ranks.hpp"
#include "core/game.hpp"
#include "state/ground/block_type.hpp"

namespace game {

// How each type of block packs its data into the y of a saved cell. A setter returns a new cell
// with only its own digits replaced. The block classes inherit these, so that the generators and
// the load check can use them without a block object.

/// Any cell.
struct BlockCell {
  static Cell GetBlockValueBase(BlockType blockType) { return {static_cast<int>(blockType), 0}; }
  static Cell SetInfoBlocktype(Cell info, BlockType blockType) {
    return {static_cast<int>(blockType), info.y};
  }
  static BlockType GetInfoBlocktype(Cell info) { return static_cast<BlockType>(info.x); }
};

/// The two lowest digits are the block id; those above are the attachment's code or an ore's id.
struct NormalBlockCell {
  static constexpr int kIdCount = 100;

  static Cell SetInfoBlockID(Cell info, int id) {
    return {info.x, info.y - info.y % kIdCount + id};
  }
  static int GetInfoBlockID(Cell info) { return info.y % kIdCount; }

  /// `oreId` counts only for `Attachment::Ore`.
  static Cell SetInfoAttachment(Cell info, Attachment attachment, int oreId = 0);
  static Attachment GetInfoAttachment(Cell info);
  /// -1 for an ore, which has no fixed code.
  static int GetAttachmentID(Attachment attachment);
  static int GetAttachedOreID(Cell info) { return info.y / kIdCount; }
};

struct CrateCell {
  static Cell SetInfoCrateType(Cell info, CrateType type) {
    return {info.x, static_cast<int>(type)};
  }
  static CrateType GetInfoCrateType(Cell info) { return static_cast<CrateType>(info.y); }
};

/// A last digit, and a second number in the digits above it.
struct TwoPartCell {
 protected:
  static int Low(Cell info) { return info.y % 10; }
  static int High(Cell info) { return info.y / 10; }
  static Cell Pack(Cell info, int high, int low) { return {info.x, 10 * high + low}; }
};

struct TreasureBoxCell : TwoPartCell {
  static Cell SetInfoBoxRank(Cell info, BoxRank rank) {
    return Pack(info, High(info), static_cast<int>(rank));
  }
  static Cell SetInfoLocked(Cell info, bool locked) { return Pack(info, locked, Low(info)); }
  static BoxRank GetInfoBoxRank(Cell info) { return static_cast<BoxRank>(Low(info)); }
  static bool GetInfoLocked(Cell info) { return High(info) == 1; }
};

struct ArtifactCell : TwoPartCell {
  static constexpr int kNoHead = -1;

  static Cell SetInfoArtifactType(Cell info, ArtifactType type) {
    return Pack(info, High(info), static_cast<int>(type));
  }
  static Cell SetInfoHeadID(Cell info, int headId) { return Pack(info, headId + 1, Low(info)); }
  static ArtifactType GetInfoArtifactType(Cell info) {
    return static_cast<ArtifactType>(Low(info));
  }
  /// The haniwa head's id, or `kNoHead`.
  static int GetInfoHeadID(Cell info) { return High(info) - 1; }
};

/// The walls and the roof of an artifact room all carry the room's place.
struct ArtifactRoomCell {
  static constexpr int kRoomHeight = 4;

  struct RoomData {
    Cell leftDownPos;
    int roomWidth;
  };

  static Cell SetInfoRoomData(Cell info, Cell leftDownPos, int roomWidth);
  static RoomData GetInfoRoomData(Cell info);
};

struct GhostCell {
  static Cell SetInfoGhostRank(Cell info, GhostRank rank) {
    return {info.x, static_cast<int>(rank)};
  }
  static GhostRank GetInfoGhostRank(Cell info) { return static_cast<GhostRank>(info.y); }
};

struct RuinPotCell {
  static Cell SetInfoPotType(Cell info, PotType type) { return {info.x, static_cast<int>(type)}; }
  static PotType GetInfoPotType(Cell info) { return static_cast<PotType>(info.y); }
};

struct MummyCell : TwoPartCell {
  static Cell SetInfoOpened(Cell info, bool opened) { return Pack(info, High(info), opened); }
  static Cell SetInfoBorderCurse(Cell info, int border) { return Pack(info, border, Low(info)); }
  static bool GetInfoOpened(Cell info) { return Low(info) == 1; }
  static int GetInfoBorderCurse(Cell info) { return High(info); }
};

struct AltarCell : TwoPartCell {
  static Cell SetInfoAltarType(Cell info, AltarType type) {
    return Pack(info, High(info), static_cast<int>(type));
  }
  static Cell SetInfoBigAltar(Cell info, bool big) { return Pack(info, big, Low(info)); }
  static AltarType GetInfoAltarType(Cell info) { return static_cast<AltarType>(Low(info)); }
  static bool GetInfoBigAltar(Cell info) { return High(info) == 1; }
};

/// The gold index is the place of the gold amulet in the statue's cycle.
struct AmuletStatueCell {
  static constexpr int AllGoldIndex = 9999;

  static Cell SetInfoGoldIndex(Cell info, int goldIndex) { return {info.x, goldIndex + 1}; }
  static int GetInfoGoldIndex(Cell info) { return info.y - 1; }
  static bool HaveGoldStatue(Cell info) { return info.y >= 1; }
  static bool IsAllGold(Cell info) { return info.y == AllGoldIndex + 1; }
  /// Rolls a new statue.
  static Cell GetDefaultInfo(bool isRuin);
};

}  // namespace game
