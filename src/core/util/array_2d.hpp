#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/game.hpp"

namespace game {

/// A small grid held by value and indexed `grid(x, y)` or `grid[cell]`, x to the right and y up.
/// An index outside it throws.
template <class T>
class Array2D {
 public:
  Array2D() = default;
  Array2D(int width, int height, const T& fill = T{})
      : width_(width), height_(height), slots_(static_cast<size_t>(width) * height, Slot{fill}) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(Cell cell) const {
    return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_;
  }

  T& operator[](Cell cell) { return slots_[IndexOf(cell)].value; }
  const T& operator[](Cell cell) const { return slots_[IndexOf(cell)].value; }
  T& operator()(int x, int y) { return (*this)[{x, y}]; }
  const T& operator()(int x, int y) const { return (*this)[{x, y}]; }

  /// Whether the cell lies inside the grid and holds `value`.
  bool Holds(Cell cell, const T& value) const { return Contains(cell) && (*this)[cell] == value; }
  int Count(const T& value) const {
    return static_cast<int>(std::ranges::count(slots_, value, &Slot::value));
  }

  /// Every cell, column by column: x ascending, and within a column y ascending.
  std::vector<Cell> Cells() const {
    std::vector<Cell> cells;
    cells.reserve(slots_.size());
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < height_; ++y) cells.emplace_back(x, y);
    }
    return cells;
  }

  /// The cells that hold `value`, in the same order.
  std::vector<Cell> CellsOf(const T& value) const {
    std::vector<Cell> cells = Cells();
    std::erase_if(cells, [&](Cell cell) { return (*this)[cell] != value; });
    return cells;
  }

  bool operator==(const Array2D&) const = default;

 private:
  // Keeps a grid of bool from being packed into bits, so that its cells can be referred to.
  struct Slot {
    T value;
    bool operator==(const Slot&) const = default;
  };

  size_t IndexOf(Cell cell) const {
    if (!Contains(cell)) throw std::out_of_range("The cell lies outside the grid");
    return cell.x + static_cast<size_t>(width_) * cell.y;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Slot> slots_;
};

using BoolGrid = Array2D<bool>;

class Array2DMethod {
 public:
  /// The grid after `count` quarter turns clockwise.
  template <class T>
  static Array2D<T> RotateClockwise(Array2D<T> array, int count) {
    for (int turn = 0; turn < count; ++turn) {
      Array2D<T> turned(array.Height(), array.Width());
      for (Cell cell : array.Cells()) turned(cell.y, array.Width() - 1 - cell.x) = array[cell];
      array = std::move(turned);
    }
    return array;
  }
};

}  // namespace game
