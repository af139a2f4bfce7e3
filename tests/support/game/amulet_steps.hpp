#pragma once

#include <vector>

#include "state/items/amulet_info.hpp"
#include "support/game/game_driver.hpp"

namespace game {

/// Unlocks the workshop in the save, starts the game again and walks in.
void EnterAmuletWorkshop(GameDriver& driver);

/// From the hub to the chips of the amulet in that row of the list.
void OpenAmuletBench(GameDriver& driver, int row = 0);

/// Drags a chip out of a slot such as "ore_0" or "help_3", turns it with a second finger and lets
/// it go with the lower left corner of its square on `corner`.
void SetChip(GameDriver& driver, const std::string& slot, Cell corner, int turns = 0);

struct ChipMove {
  std::string slot;
  Cell corner;
  int turns = 0;
};

/// One way to give the first amulet full power with its own two chips.
inline const std::vector<ChipMove> kStarterSolution{{"ore_0", {0, 0}},
                                                    {"ore_0", {0, 2}, 2},
                                                    {"ore_0", {1, 1}, 2},
                                                    {"ore_0", {2, 0}, 2},
                                                    {"ore_1", {0, 3}, 3}};

/// A cursed amulet of four ores. Its three effect tiles are powered by `kCurseSolution`.
AmuletPtr CursedAmulet();
inline const std::vector<ChipMove> kCurseSolution{
    {"ore_0", {0, 0}}, {"ore_0", {2, 0}, 2}, {"ore_0", {0, 2}, 2}};

}  // namespace game
