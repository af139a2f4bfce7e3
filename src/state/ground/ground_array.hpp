#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/game.hpp"
#include "engine/base/math.hpp"

namespace game {

inline constexpr int GROUNDWIDTH = 57;
/// The lowest row is -GROUNDHEIGHT; with the surface row 0 there is one row more.
inline constexpr int GROUNDHEIGHT = 999;
inline constexpr int EDGEPOS_RIGHT = GROUNDWIDTH / 2;
inline constexpr int EDGEPOS_LEFT = -EDGEPOS_RIGHT;

/// The shape that every GroundArray shares. Cells are numbered row by row from the surface down,
/// left to right, which is also their order in the save files.
struct GroundGrid {
  static constexpr int GetArrayLength() { return GROUNDWIDTH * (GROUNDHEIGHT + 1); }
  static constexpr int GetArrayIndex(int x, int y) { return x - EDGEPOS_LEFT - y * GROUNDWIDTH; }
  static Cell GetCell(int index) {
    return {index % GROUNDWIDTH + EDGEPOS_LEFT, -(index / GROUNDWIDTH)};
  }
  static constexpr bool InArea(int x, int y) {
    return x >= EDGEPOS_LEFT && x <= EDGEPOS_RIGHT && y <= 0 && y >= -GROUNDHEIGHT;
  }
  static bool InArea(Cell pos) { return InArea(pos.x, pos.y); }
};

/// One value for every cell of a ground. Access does not test the range: ask InArea first.
template <class T>
struct GroundArray : GroundGrid {
  std::vector<T> array = std::vector<T>(GetArrayLength());

  const T& GetArrayValue(int index) const { return array[index]; }

  T& Access(int index) { return array[index]; }
  T& Access(int x, int y) { return array[GetArrayIndex(x, y)]; }
  T& Access(Cell pos) { return Access(pos.x, pos.y); }
  const T& Access(int index) const { return array[index]; }
  const T& Access(int x, int y) const { return array[GetArrayIndex(x, y)]; }
  const T& Access(Cell pos) const { return Access(pos.x, pos.y); }

  void SetRow(int y, const T& value) { std::fill_n(&Access(EDGEPOS_LEFT, y), GROUNDWIDTH, value); }
  void SetAll(const T& value) { std::fill(array.begin(), array.end(), value); }
};

/// One value for every cell of the bands of rows that are held, made when a band is first held,
/// so that a ground of which the player has seen the top takes memory for the top alone.
template <class T, int BandRows>
class GroundBands : GroundGrid {
 public:
  static constexpr int kBandCount = (GROUNDHEIGHT + BandRows) / BandRows;

  /// Null outside the field and in a band that is not held.
  T* Find(Cell pos) {
    if (!InArea(pos)) return nullptr;
    Band* band = bands_[BandOf(pos.y)].get();
    return band ? &(*band)[IndexInBand(pos)] : nullptr;
  }
  const T* Find(Cell pos) const { return const_cast<GroundBands*>(this)->Find(pos); }

  /// The value of a cell in the field, holding its band first: a new band starts with T().
  T& Hold(Cell pos) {
    std::unique_ptr<Band>& band = bands_[BandOf(pos.y)];
    if (!band) band = std::make_unique<Band>();
    return (*band)[IndexInBand(pos)];
  }

  /// Gives up every band.
  void Clear() {
    for (std::unique_ptr<Band>& band : bands_) band.reset();
  }

 private:
  using Band = std::array<T, GROUNDWIDTH * BandRows>;

  static int BandOf(int y) { return -y / BandRows; }
  static int IndexInBand(Cell pos) {
    return GetArrayIndex(pos.x, pos.y) % (GROUNDWIDTH * BandRows);
  }

  std::array<std::unique_ptr<Band>, kBandCount> bands_;
};

}  // namespace game
