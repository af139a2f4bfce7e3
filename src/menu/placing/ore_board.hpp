#pragma once

#include <optional>
#include <vector>

#include "core/game.hpp"
#include "core/util/array_2d.hpp"
#include "menu/placing/placing_grid.hpp"

namespace game {

class OreData;

/// An ore that lies on a board.
struct SetOreInfo {
  const OreData* oreData = nullptr;
  Cell startIndex;
  bool reverse = false;
  std::vector<Cell> targetIndexList;
  Ref<Image> image;

  bool Covers(Cell cell) const;
};

/// The grid of a case with the ore shapes that lie on it. It knows what fits where and draws it;
/// what placing costs and means is its owner's business.
class OreBoard : public Component {
 public:
  PlacingGrid grid;
  Array2D<Ref<Image>> cells;
  /// Shares the frame of the cells.
  Ref<Node> setOreImageParent;
  /// Makes the picture of one ore, which is sized to the square of its shape.
  Template<Image> oreTemplate;
  /// A finger came down on a cell, covered or not.
  Event<Cell> OnPointerDownListener;

  /// Empties the board and shows a case with these cells open.
  void SetCase(const BoolGrid& openCells);
  void Clear();

  /// Where an ore starts that is let go at `point`; nothing when it would reach past the edge, onto
  /// a closed cell or onto another ore.
  std::optional<Cell> FindPlace(const OreData* oreData, Vec2 point, bool reverse) const;
  /// The place must be free. The result is good until the board next changes.
  const SetOreInfo& Place(const OreData* oreData, Cell start, bool reverse);
  /// Takes the ore that covers the cell off the board, if there is one.
  std::optional<SetOreInfo> Lift(Cell cell);

  /// In the order in which they were placed.
  const std::vector<SetOreInfo>& Ores() const { return setOreInfoList_; }
  /// Null for a cell without one.
  const SetOreInfo* OreAt(Cell cell) const;
  /// Whether every open cell is covered.
  bool IsFull() const;

 private:
  BoolGrid openCells_;
  std::vector<SetOreInfo> setOreInfoList_;
};

}  // namespace game
