/*
 * Holds the row arithmetic of warping as plain functions without state; a deeper row is a smaller
 * number.
 */
#include "player/warp/warp_rules.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr int kDeepestCountedRow = -959;

}  // namespace

void InsertByDepth(std::vector<Cell>& machines, Cell cell) {
  // The comparison is strict: -5 goes into -2, -5, -9 just before -9. Without a deeper machine the
  // cell is appended.
  const auto deeper = std::ranges::find_if(machines, [&](Cell other) { return other.y < cell.y; });
  machines.insert(deeper, cell);
}

std::string NearestMachineText(const std::vector<Cell>& machines, int row) {
  if (machines.empty()) return {};
  // On a tie the first in the list wins: from row -10, machines at -8 and -12 give "↑2".
  const Cell nearest =
      std::ranges::min(machines, {}, [&](Cell machine) { return std::abs(machine.y - row); });
  const int rise = nearest.y - row;
  // On the machine's own row both arrows appear, as in "↑↓0".
  return fmt::format("{}{}{}", rise >= 0 ? "↑" : "", rise <= 0 ? "↓" : "", std::abs(rise));
}

bool CountsTowardAd(int fromRow, int toRow, bool endingSeen) {
  // The deeper end decides: -959 still counts, -960 does not.
  return endingSeen || std::min(fromRow, toRow) >= kDeepestCountedRow;
}

}  // namespace game
