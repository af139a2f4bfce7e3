/*
 * Writes block data and light straight into the saved ground of the current stage. The larger
 * shapes all come down to Lay, which overwrites whatever the cell held.
 */
#include "support/game/ground_samples.hpp"

#include "ground/grid/ground_blocks.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_data_ground.hpp"

namespace game {

Cell RockInfo(int blockId, Attachment attachment, int oreId) {
  return NormalBlockCell::SetInfoAttachment(BlockInfo(BlockType::NormalBlock, blockId), attachment,
                                            oreId);
}

void Lay(Cell pos, Cell info) { GroundBlocks::InfoAt(pos) = info; }

void LayRow(Cell first, std::initializer_list<Cell> infos) {
  // first is a copy, so moving it along the row does not touch the caller's cell.
  for (Cell info : infos) Lay({first.x++, first.y}, info);
}

void LayArea(Cell low, Cell high, Cell info) {
  // Corners in the wrong order lay nothing, because the loops never start.
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) Lay({x, y}, info);
  }
}

void LightArea(Cell low, Cell high) {
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      StageManager::CurrentGroundOtherSaveData().shadowsInfo.Access(x, y) = ShadowType::Light;
    }
  }
}

// Painted in layers, so the order matters: the full rectangle, then an empty inside, then the open
// part of the top row. For low.x = 2 and width 5 the walls stand in columns 2 and 6, and the
// opening spans 3 to 5. Each room cell also stores the room's corner and width.
void LayRoom(Cell low, int width) {
  const Cell high = low + Cell{width - 1, ArtifactRoomCell::kRoomHeight - 1};
  const auto part = [&](BlockType type) {
    return ArtifactRoomCell::SetInfoRoomData(BlockInfo(type), low, width);
  };
  LayArea(low, high, part(BlockType::ArtifactRoom));
  LayArea(low + 1, high - 1, kNoBlock);
  LayArea({low.x + 1, high.y}, {high.x - 1, high.y}, part(BlockType::ArtifactRoomOpen));
}

}  // namespace game
