/*
 * Keeps the ores that lie on a case's grid. FindPlace turns a point into a start cell, Place
 * records and draws an ore there, and Lift undoes that. Which cells are taken is stored nowhere
 * but in setOreInfoList_, which OreAt searches, so the records and the pictures must change
 * together.
 */
#include "menu/placing/ore_board.hpp"

#include <algorithm>

#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "engine/render/image.hpp"
#include "menu/placing/piece_carrier.hpp"

namespace game {
bool SetOreInfo::Covers(Cell cell) const {
  return std::ranges::find(targetIndexList, cell) != targetIndexList.end();
}

// `openCells` must cover the cells of the board, as it is read at every one of them.
void OreBoard::SetCase(const BoolGrid& openCells) {
  Clear();
  openCells_ = openCells;
  const CommonData& common = CommonData::Entity();
  for (Cell cell : cells.Cells()) {
    cells[cell]->SetSprite(openCells[cell] ? common.gimloStageOpenGridSprite
                                           : common.gimloStageCloseGridSprite);
  }
}

void OreBoard::Clear() {
  setOreImageParent->DestroyChildren();
  setOreInfoList_.clear();
}

std::optional<Cell> OreBoard::FindPlace(const OreData* oreData, Vec2 point, bool reverse) const {
  const OreShapeInfo& shape = oreData->shapeInfo;
  const Cell start = grid.StartCell(shape.shapeLength(), point);
  const std::vector<Cell> cells = shape.CoveredCells(start, reverse);
  // A shape of no cell would lie on the board where no finger could ever lift it off again.
  if (cells.empty()) return std::nullopt;
  for (Cell cell : cells) {
    // Tests just the cells that the shape fills, so an empty corner of its square may hang over
    // the edge or another ore, and the start cell itself may lie outside.
    if (!openCells_.Holds(cell, true) || OreAt(cell)) return std::nullopt;
  }
  return start;
}

const SetOreInfo& OreBoard::Place(const OreData* oreData, Cell start, bool reverse) {
  const int length = oreData->shapeInfo.shapeLength();
  Image& image = Instantiate(oreTemplate, *setOreImageParent).SetSprite(oreData->shapeSpriteRich);
  // The picture is centred between the first and last cell of the square: length 2 at (1, 1) gives
  // (2, 2) as the last, and the middle falls on the corner they share.
  const Cell last = start + Cell(length - 1);
  image.GetNode()
      .SetSize(Vec2(grid.cellSize * static_cast<float>(length)))
      .SetPosition((grid.CellCentre(start) + grid.CellCentre(last)) / 2.f);
  SetShapeReverse(image, reverse);
  setOreInfoList_.push_back(
      {oreData, start, reverse, oreData->shapeInfo.CoveredCells(start, reverse), image});
  return setOreInfoList_.back();
}

std::optional<SetOreInfo> OreBoard::Lift(Cell cell) {
  const SetOreInfo* found = OreAt(cell);
  if (!found) return std::nullopt;
  // Copied first, because `found` points into the list that is about to shrink. The image in the
  // copy goes with its node.
  SetOreInfo lifted = *found;
  lifted.image->GetNode().Destroy();
  std::erase_if(setOreInfoList_, [cell](const SetOreInfo& ore) { return ore.Covers(cell); });
  return lifted;
}

const SetOreInfo* OreBoard::OreAt(Cell cell) const {
  for (const SetOreInfo& ore : setOreInfoList_) {
    if (ore.Covers(cell)) return &ore;
  }
  return nullptr;
}

// A case without open cells counts as full.
bool OreBoard::IsFull() const {
  return std::ranges::all_of(openCells_.CellsOf(true), [this](Cell cell) { return OreAt(cell); });
}

}  // namespace game
