/*
 * Sorts the cells under an amulet's chips into lists by how far power has reached them.
 */
#include "workshop/amulet/overlays/stage_display.hpp"

namespace game::AmuletMenu {

StageCells::StageCells(const AmuletInfo& amulet, const std::vector<Chip>& poweredBefore) {
  const std::vector<Chip> powered = amulet.GetActiveOres();
  for (const Chip& chip : amulet.setOreStatsList) {
    const AmuletInfo::ChipCells cells = chip.GetInCasePosList();
    const auto addTo = [&cells](std::vector<Cell>& tiles, std::vector<Cell>& plugs) {
      tiles.insert(tiles.end(), cells.tiles.begin(), cells.tiles.end());
      plugs.insert(plugs.end(), cells.plugs.begin(), cells.plugs.end());
    };
    addTo(tileList, plugList);
    // The lists are nested: a newly powered chip goes into all three pairs, one that had power
    // before into two, and one without power into the first alone. Chips are matched by equality.
    if (std::ranges::count(powered, chip) == 0) continue;
    addTo(electedTileList, electedPlugList);
    if (std::ranges::count(poweredBefore, chip) == 0) addTo(newElectedTileList, newElectedPlugList);
  }
}

}  // namespace game::AmuletMenu
