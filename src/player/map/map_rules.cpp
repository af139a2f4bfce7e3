/*
 * Reads the current ground's saved blocks, shadows and marks, and works out what the map shows.
 * The normal ground and the ruin share the same grid, but the ruin has its own depth and last row,
 * and only it has altars to mark.
 */
#include "player/map/map_rules.hpp"

#include <algorithm>

#include "engine/render/pixels.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kLayerRows = 100;
constexpr int kRuinDepth = SaveDataGroundOtherRuin::kLayerCount * kLayerRows;
/// The reward room lies below the last layer.
constexpr int kRuinLastRow = -509;
constexpr int kMarkReach = 2;

bool InRuin() { return StageManager::ActiveStageMode() == StageMode::Ruin; }

int PosToArrayIndex(Cell pos) {
  // Rows are stored from the bottom up: the cell (EDGEPOS_LEFT, -GROUNDHEIGHT) has index 0, and
  // the surface fills the last GROUNDWIDTH entries.
  return pos.x - EDGEPOS_LEFT + GROUNDWIDTH * (pos.y + GROUNDHEIGHT);
}

BlockType TypeAt(const GroundArray<Cell>& blocks, int x, int y) {
  return static_cast<BlockType>(blocks.Access(x, y).x);
}

}  // namespace

int MapDepth() { return InRuin() ? kRuinDepth : GROUNDHEIGHT; }

void PaintMap(Pixels& picture, const MapColors& colors) {
  const SaveDataGroundOtherBase& ground = StageManager::CurrentGroundOtherSaveData();
  const GroundArray<Cell>& blocks = StageManager::CurrentGroundBlockSaveData().blocksInfo;
  const int lastRow = InRuin() ? kRuinLastRow : -GROUNDHEIGHT;

  // Covers the whole grid, so in the ruin the rows below the last one stay clear.
  std::vector<Color> cells(GroundGrid::GetArrayLength(), kClear);
  for (int y = 0; y >= lastRow; --y) {
    for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) {
      Color& cell = cells[PosToArrayIndex({x, y})];
      if (ground.shadowsInfo.Access(x, y) == ShadowType::Dark) {
        cell = colors.shadowColor;
      } else {
        cell = TypeAt(blocks, x, y) == BlockType::Empty ? colors.emptyColor : colors.blockColor;
      }
    }
  }
  // Painted after the cells, so a warp machine shows even in the dark.
  for (const Cell& machine : ground.warpMachinePosList) {
    cells.at(PosToArrayIndex(machine)) = colors.warpColor;
  }
  picture.SetAll(cells);
}

std::vector<Cell> MarkedAltars() {
  std::vector<Cell> altars;
  if (!InRuin()) return altars;
  const auto& marked = SaveManager::saveDataGroundOtherRuin->markAltarPos;
  const GroundArray<Cell>& blocks = StageManager::CurrentGroundBlockSaveData().blocksInfo;
  // Stops at the first layer that is not marked, whatever comes after it.
  for (int layer = 0; layer < std::ssize(marked) && marked[layer]; ++layer) {
    // Layer 0 covers the rows -1 to -99 and layer 1 the rows -101 to -199; the rows at full
    // hundreds are left out.
    for (int y = -kLayerRows * layer - 1; y > -kLayerRows * (layer + 1); --y) {
      for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) {
        if (TypeAt(blocks, x, y) == BlockType::Altar) altars.emplace_back(x, y);
      }
    }
  }
  return altars;
}

std::optional<Cell> MarkNear(const std::vector<Cell>& marks, Cell pos) {
  // Searches a square of 5 by 5 cells from its lowest x and y, so the mark found need not be the
  // nearest.
  for (int i = -kMarkReach; i <= kMarkReach; ++i) {
    for (int j = -kMarkReach; j <= kMarkReach; ++j) {
      const Cell cell = pos + Cell(i, j);
      if (std::ranges::find(marks, cell) != marks.end()) return cell;
    }
  }
  return std::nullopt;
}

}  // namespace game
