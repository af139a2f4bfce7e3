#pragma once

#include <string_view>
#include <vector>

#include "tutorial/pages/sketch.hpp"

namespace game::sketch {

// The ores of the first amulet, whose chips the illustrations use.
inline constexpr int kCopper = 1;
inline constexpr int kAmber = 2;

LocString TutorialText(std::string key);

/// An ore's chip, three cells of `cellSize` square.
Image& OreChip(Node& parent, int oreId, Vec2 at, float cellSize, bool powered = false);
/// A help chip by its index, in the colours of the bag size.
Image& HelpChip(Node& parent, int index, Vec2 at, float cellSize, bool powered = false);
/// The slate on which chips lie.
Node& Slate(Node& parent, Vec2 at, Vec2 size);
/// An amulet's ornament in the colour of its main ore.
Node& Ornament(Node& parent, int oreId, Vec2 at, float size);

/// A piece of an amulet's case, drawn from a map, top row first:
///
///     '.' empty    'P' power    'n' +1    'h' +3    'm' -2    'e' effect    'c' cursed
///
/// Its cells are counted from the bottom left, as an amulet's are.
class CaseSketch {
 public:
  CaseSketch(Node& parent, const std::vector<std::string_view>& rows, float cellSize = 110,
             Vec2 at = {});

  /// The slate, whose space `At` is in.
  Node& Board() const { return *board_; }
  Vec2 At(Cell cell) const { return firstCell_ + Vec2(cell) * cellSize_; }

  /// A chip with the middle of its square on `cell`.
  Image& Ore(int oreId, Cell cell, Direction turn, bool powered) const;
  Image& Help(int index, Cell cell, bool powered) const;
  /// A picture a little smaller than the cell.
  Image& Mark(std::string_view sprite, Cell cell) const;

 private:
  Ref<Node> board_;
  Vec2 firstCell_;
  float cellSize_;
};

}  // namespace game::sketch
