/*
 * Builds small valid items with default arguments, so that tests name only the values they depend
 * on.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game::samples {

inline const OreData* Ore(int id) { return OreDataList::Get(id); }

// The listed cells must lie inside the square; all others stay closed.
inline BoolGrid Grid(int side, const std::vector<Cell>& openCells) {
  BoolGrid grid(side, side);
  for (Cell cell : openCells) grid[cell] = true;
  return grid;
}

inline HaniwaPtr Haniwa(int head = 0, int body = 0) {
  return std::make_shared<HaniwaInfo>(1, HaniwaHeadDataList::Get(head),
                                      HaniwaBodyDataList::Get(body));
}

inline AmuletPtr Amulet(int mainOre = 1) {
  auto amulet = std::make_shared<AmuletInfo>();
  // The first ore is the main one. The second is fixed at 2, so a main ore of 2 would repeat it.
  amulet->materialOresIDList = {mainOre, 2};
  return amulet;
}

inline OreTreeCasePtr TreeCase(const std::vector<Cell>& openCells = {{0, 0}}) {
  return std::make_shared<OreTreeCaseInfo>(Grid(OreTreeCaseInfo::CaseWidth, openCells));
}

}  // namespace game::samples
