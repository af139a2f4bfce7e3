#include "state/ground/cell_check.hpp"

#include "core/data/ranks.hpp"
#include "state/ground/block_type.hpp"
#include "state/ground/ground_array.hpp"
#include "state/save/save_limits.hpp"

namespace game {
namespace {

void CheckNormalBlock(int data, const SaveLimits& limits) {
  CheckIndex("A block id", data % 100, limits.normalBlocks);
  const int attachment = data / 100;
  if (attachment != kKeyAttachmentCode && attachment != kRuinCoinAttachmentCode) {
    CheckIndex("A block's ore", attachment, limits.ores);
  }
}

void CheckRoom(int data) {
  const int left = data / 100'000;
  const int width = std::abs(data % 100);
  CheckRange("A room's left column", left, EDGEPOS_LEFT, EDGEPOS_RIGHT);
  CheckRange("A room's width", width, 1, EDGEPOS_RIGHT - left + 1);
}

}  // namespace

void CheckCellInfo(Cell info, const SaveLimits& limits) {
  const int data = info.y;
  switch (static_cast<BlockType>(info.x)) {
    case BlockType::Empty:
      return;
    case BlockType::NormalBlock:
      return CheckNormalBlock(data, limits);
    case BlockType::Crate:
      return CheckEnum("A crate's type", static_cast<CrateType>(data), CrateType::Bomb);
    case BlockType::TreasureBox:
      return CheckIndex("A box's rank", data % 10, kBoxRankCount);
    case BlockType::RuinPot:
      return CheckEnum("A pot's type", static_cast<PotType>(data), PotType::HolyLarge);
    case BlockType::Artifact:
      CheckIndex("An artifact's type", data % 10, kArtifactTypeCount);
      return CheckOptionalIndex("An artifact's head", data / 10 - 1, limits.haniwaHeads);
    case BlockType::Ghost:
      return CheckIndex("A ghost's rank", data, kGhostRankCount);
    case BlockType::ArtifactRoom:
    case BlockType::ArtifactRoomOpen:
      return CheckRoom(data);
    case BlockType::Altar:
      return CheckEnum("An altar's type", static_cast<AltarType>(data % 10), AltarType::Encha);
    default:
      return CheckIndex("A block type", info.x, kBlockTypeCount);
  }
}

}  // namespace game
