/*
 * Finds the quickest way to a cell that passes a test, and walks it. The search spreads from the
 * player's cell in order of time, as in Dijkstra's algorithm, with the time to enter a cell as the
 * cost of a step. The ground may change after the planning, so `Follow` looks at each cell again
 * before entering it, and `GoTo` plans anew when a walk breaks off.
 */
#include "routes.hpp"

#include <queue>
#include <unordered_map>

#include "state/ground/ground_array.hpp"
#include "terrain.hpp"

namespace game {
namespace {

/// A dig may be slower than foreseen, as when a boost runs out, but not by more than this.
constexpr float kSlowestDigFactor = 6;
constexpr float kSlackSeconds = 5;
constexpr int kMostAttempts = 10;

int IndexOf(Cell cell) { return GroundGrid::GetArrayIndex(cell.x, cell.y); }

}  // namespace

std::optional<Route> FindRoute(const CellTest& isGoal, float limit) {
  const Terrain terrain;
  const int start = IndexOf(Bot::PlayerCell());
  // A cell costs the same from every side, so the first way found into it is the quickest.
  std::unordered_map<int, int> cameFrom{{start, start}};
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (open.emplace(0.f, start); !open.empty() && open.top().first <= limit;) {
    const auto [seconds, index] = open.top();
    open.pop();
    const Cell cell = GroundGrid::GetCell(index);
    if (isGoal(cell)) {
      Route route{.seconds = seconds};
      // The start is left out, so a player already at the goal gets an empty route, which `Follow`
      // completes at once.
      for (int at = index; at != start; at = cameFrom[at])
        route.cells.push_back(GroundGrid::GetCell(at));
      std::ranges::reverse(route.cells);
      return route;
    }
    for (const Direction dir : kDirections) {
      const Cell next = cell + DirectionExt::ToV2Int(dir);
      // Marks the cell before asking whether it can be entered, so a closed one is asked about
      // just once.
      if (!GroundGrid::InArea(next) || !cameFrom.try_emplace(IndexOf(next), index).second) continue;
      if (const auto step = terrain.SecondsToEnter(next))
        open.emplace(seconds + *step, IndexOf(next));
    }
  }
  return std::nullopt;
}

bool Follow(Bot& bot, const Route& route, const std::function<bool()>& giveUp) {
  for (const Cell& next : route.cells) {
    const BlockType type = TypeAt(next);
    // An empty cell counts as 0 seconds, which is still a value; no value means that the cell
    // cannot be entered.
    const auto seconds = type == BlockType::Empty ? 0 : Terrain().SecondsToEnter(next);
    if (!seconds || (type != BlockType::Empty && giveUp && giveUp())) return false;
    // A dig foreseen at 2 seconds gets 5 + 6 * 2 = 17, an empty cell 5.
    if (bot.StepTo(next, kSlackSeconds + kSlowestDigFactor * *seconds)) continue;
    if (type == BlockType::HealBlock) return false;
    throw DriverError(fmt::format("The player cannot get into ({}, {})", next.x, next.y));
  }
  return true;
}

void GoTo(Bot& bot, const CellTest& isGoal) {
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    const auto route = FindRoute(isGoal);
    if (route && Follow(bot, *route)) return;
    bot.Rest();
  }
  const Cell at = Bot::PlayerCell();
  throw DriverError(fmt::format("The player finds no way on from ({}, {})", at.x, at.y));
}

}  // namespace game
