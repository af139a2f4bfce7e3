#pragma once

#include <initializer_list>

#include "state/ground/cell_info.hpp"

// Shapes the current stage's saved ground. Call these before the rows are loaded: from the
// `editSaves` of a start.
namespace game {

template <class Data = int>
Cell BlockInfo(BlockType type, Data data = {}) {
  return {static_cast<int>(type), static_cast<int>(data)};
}
Cell RockInfo(int blockId, Attachment attachment = Attachment::None, int oreId = 0);
inline constexpr Cell kNoBlock{0, 0};

void Lay(Cell pos, Cell info);
/// From `first` to the right.
void LayRow(Cell first, std::initializer_list<Cell> infos);
/// Both corners included.
void LayArea(Cell low, Cell high, Cell info);
void LightArea(Cell low, Cell high);
/// An empty artifact room with its lower left corner on `low`.
void LayRoom(Cell low, int width);

}  // namespace game
