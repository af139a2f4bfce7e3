/*
 * Prepares a save for the ore tree and opens a case in its menu. AddTreeCase changes the bag
 * directly; OpenNewestTreeCase goes through the screens and takes the first slot of the list.
 */
#include "support/game/ore_tree_steps.hpp"

#include "state/inventory/general_bag_items.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {

void EarnOreTree() {
  SaveManager::saveDataGroundOtherRuin->clearRuinRank = 2;
  SaveManager::saveDataRuin->totemCounts.at(0) = 1;
}

OreTreeCasePtr AddTreeCase(Cell from, Cell to) {
  BoolGrid grid(OreTreeCaseInfo::CaseWidth, OreTreeCaseInfo::CaseHeight);
  // A cell is open if clamping leaves it unchanged. From (1, 1) to (2, 3), cell (2, 2) stays,
  // while (3, 2) becomes (2, 2) and is closed.
  for (Cell cell : grid.Cells()) grid[cell] = glm::clamp(cell, from, to) == cell;
  auto made = std::make_shared<OreTreeCaseInfo>(grid);
  GeneralBagOreTreeCase::AddCase(made);
  return made;
}

void OpenNewestTreeCase(GameDriver& driver) {
  driver.TapWhenReady("ore_tree/open_set_ore");
  driver.DismissNotices();
  driver.TapWhenReady("item_list/slot_0");
  driver.Tap("set_ore/choose_case/decide");
  driver.DismissNotices();
}

}  // namespace game
