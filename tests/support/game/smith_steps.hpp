#pragma once

#include <string>
#include <vector>

#include "core/data/enchant/enchant_stats.hpp"
#include "state/items/item_fwd.hpp"
#include "support/game/game_driver.hpp"

namespace game {

/// Puts a case into the bag whose open cells are the block from `from` to `to`, both included.
GimloCasePtr AddBlockCase(Cell from, Cell to);
GimloPtr AddSpareGimlo(std::vector<EnchantStats> enchants, int oreID = 1);
void UnlockSmithFunctions();

/// From the smith's start screen to the grid of the newest case.
void OpenNewestCase(GameDriver& driver);
/// Drags an ore from the strip so that the middle cell of its shape's square lands on a cell: for
/// an even side, the one above and to the right of the middle. With `mirror` a second finger turns
/// it over on the way.
void PlaceOre(GameDriver& driver, int oreID, Cell middle, bool mirror = false);
/// Fills a slot of the bench, such as "reinforce/root", with the row `index` of its list.
void FillBenchSlot(GameDriver& driver, const std::string& slot, int index);

}  // namespace game
