/*
 * Measures, moves and draws the shape formed by a grid's true cells, and grows random ones.
 * GetBorderPos finds the box that centring and tightening both start from. GetGridImage draws from
 * the tight square, so its picture does not depend on where the shape lay in the grid.
 */
#include "core/util/grid_array_method.hpp"

#include "core/util/array_method.hpp"
#include "core/util/direction.hpp"
#include "engine/render/image.hpp"

namespace game {

GridArrayMethod::Border GridArrayMethod::GetBorderPos(const BoolGrid& gridStats) {
  const std::vector<Cell> cells = gridStats.CellsOf(true);
  if (cells.empty()) return {};
  Cell low = cells.front();
  Cell high = low;
  for (Cell cell : cells) {
    low = glm::min(low, cell);
    high = glm::max(high, cell);
  }
  return {.minX = low.x, .maxX = high.x, .maxY = high.y, .minY = low.y};
}

BoolGrid GridArrayMethod::MoveArrayToCenter(const BoolGrid& gridStats) {
  const Border border = GetBorderPos(gridStats);
  // Half the difference between the free cells after and before the shape: in a width of 5,
  // columns 0..1 move by (5 - 0 - 1 - 1) / 2 = 1.
  const Cell shift{(gridStats.Width() - border.minX - border.maxX - 1) / 2,
                   (gridStats.Height() - border.minY - border.maxY - 1) / 2};
  BoolGrid moved(gridStats.Width(), gridStats.Height());
  for (Cell cell : gridStats.CellsOf(true)) moved[cell + shift] = true;
  return moved;
}

GridArrayMethod::TightArray GridArrayMethod::GetTightArray(const BoolGrid& gridStats) {
  const Border border = GetBorderPos(gridStats);
  const Cell corner{border.minX, border.minY};
  // The box includes both its ends, hence the + 1. An empty grid gives a side of 1, so
  // GetGridImage has no division by 0.
  const Cell size = Cell{border.maxX, border.maxY} - corner + 1;
  const int side = std::max(size.x, size.y);
  BoolGrid square(side, side);
  for (Cell cell : gridStats.CellsOf(true)) square[cell - corner] = true;
  // A shape of 3 by 2 gets side 3 and offset (0, 0.5).
  return {std::move(square), side, Vec2(side - size) / 2.f};
}

Node& GridArrayMethod::GetGridImage(const BoolGrid& gridStats, const Sprite& gridSprite,
                                    Node& imageParent) {
  const float width = imageParent.Size().x;
  Node& picture = imageParent.AddChild("grid").SetSize({width, width}).SetPosition({0, 0});
  const TightArray tight = GetTightArray(gridStats);
  const float cellSize = width / static_cast<float>(tight.side);
  // The centre of the lowest cell, measured from the picture's centre: width 300 and side 3 give
  // -100.
  const float first = (cellSize - width) / 2;
  for (Cell cell : tight.square.CellsOf(true)) {
    Node& tile = picture.AddChild().SetSize({cellSize, cellSize});
    tile.SetPosition(first + cellSize * (tight.offset + Vec2(cell)));
    tile.Add<Image>().SetSprite(gridSprite);
  }
  return picture;
}

BoolGrid GridArrayMethod::GetRandomGridArray(int baseWidth, int baseHeight, int gridCount) {
  BoolGrid grid(baseWidth, baseHeight);
  std::vector placed{Cell{Random::Int(0, baseWidth), Random::Int(0, baseHeight)}};
  grid[placed.front()] = true;
  // Capped at the grid's area, because a full grid has no free neighbour left and the loop would
  // not end.
  while (std::ssize(placed) < std::min(gridCount, baseWidth * baseHeight)) {
    const Cell from = ArrayMethod::GetRandom(placed);
    const Cell next = from + DirectionExt::ToV2Int(ArrayMethod::GetRandom(kDirections));
    if (!grid.Holds(next, false)) continue;
    grid[next] = true;
    placed.push_back(next);
  }
  return grid;
}

}  // namespace game
