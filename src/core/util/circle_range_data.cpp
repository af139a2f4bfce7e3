/*
 * Builds rings of cell offsets on first request and keeps them in a list indexed by range.
 */
#include "core/util/circle_range_data.hpp"

#include <vector>

#include "engine/base/run.hpp"

namespace game {
namespace {

RunStatic<std::vector<std::vector<Cell>>> rings;

std::vector<Cell> BuildRing(int range) {
  if (range == 0) return {Cell{0, 0}};
  std::vector<Cell> ring;
  // Each loop walks one side from its corner and stops before the next corner, so no cell appears
  // twice. Range 2 gives (0,2) (1,1), (2,0) (1,-1), (0,-2) (-1,-1), (-2,0) (-1,1).
  for (int i = 0; i < range; ++i) ring.emplace_back(i, range - i);
  for (int i = 0; i < range; ++i) ring.emplace_back(range - i, -i);
  for (int i = 0; i < range; ++i) ring.emplace_back(-i, i - range);
  for (int i = 0; i < range; ++i) ring.emplace_back(i - range, i);
  return ring;
}

}  // namespace

std::span<const Cell> CircleRangeData::GetRangePos(int range) {
  if (range < 0) return {};
  // Growing the outer list moves the inner vectors but keeps their buffers, so spans handed out
  // earlier stay valid.
  if (range >= std::ssize(*rings)) rings->resize(range + 1);
  std::vector<Cell>& ring = (*rings)[range];
  // Even range 0 has one cell, so empty can only mean not built yet.
  if (ring.empty()) ring = BuildRing(range);
  return ring;
}

}  // namespace game
