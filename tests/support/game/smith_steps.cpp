/*
 * Gives tests of the smith their items and plays its screens. Some steps write straight to the bag
 * or the buttons, and the others tap and drag through the driver. A case is added before
 * OpenNewestCase, which leaves open the grid that PlaceOre works on.
 */
#include "support/game/smith_steps.hpp"

#include <fmt/format.h>

#include "base/smith/depth_func_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "engine/scene/scene.hpp"
#include "menu/placing/piece_carrier.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"

namespace game {

GimloCasePtr AddBlockCase(Cell from, Cell to) {
  BoolGrid grid(GimloCaseInfo::CaseWidth, GimloCaseInfo::CaseHeight);
  // A cell lies in the block exactly when clamping leaves it as it was: with (1, 1) to (3, 2), the
  // cell (4, 2) becomes (3, 2) and stays shut. Neither coordinate of `from` may exceed that of
  // `to`.
  for (Cell cell : grid.Cells()) grid[cell] = glm::clamp(cell, from, to) == cell;
  auto made = std::make_shared<GimloCaseInfo>(grid, 2);
  GeneralBagGimloCase::Add(made);
  return made;
}

GimloPtr AddSpareGimlo(std::vector<EnchantStats> enchants, int oreID) {
  auto gimlo = std::make_shared<GimloInfo>(40, 2, 3, std::move(enchants),
                                           std::vector{OreDataList::Get(oreID)});
  GeneralBagGimlo::Add(gimlo);
  return gimlo;
}

void UnlockSmithFunctions() {
  std::vector<depthFuncButton*> buttons;
  // Reaches just the buttons that are in the scene at the time of the call.
  Scene::Root().CollectBelow(buttons);
  for (depthFuncButton* button : buttons) button->Unlock();
}

void OpenNewestCase(GameDriver& driver) {
  driver.TapWhenReady("smith/open_maker");
  driver.TapWhenReady("item_list/slot_0");
  driver.Tap("choose_case/decide");
}

void PlaceOre(GameDriver& driver, int oreID, Cell middle, bool mirror) {
  const OreData& ore = *OreDataList::Get(oreID);
  const Node& cell = driver.Find(fmt::format("place_ores/cell_{}_{}", middle.x, middle.y));
  const std::string slot = fmt::format("place_ores/bag/ore_{}", oreID);
  if (!driver.CanTap(slot)) driver.ScrollTo(slot);
  driver.Press(slot);
  driver.MoveFinger(cell.ToWorld({0, 0}), 0.15f);
  if (mirror) driver.TapSecondFinger();
  // The finger holds the shape a cell below the middle of its bottom edge, moved by its hold.
  const int length = ore.shapeInfo.shapeLength();
  // Read after the second finger's tap, since the hold depends on which side is up.
  const bool reverse = driver.Find<OreShapeCarrier>("place_ores/hand").CarryOreIsReverse();
  // Counted in cells from the middle cell to the finger. Before the hold is taken off, a side of 3
  // gives (0, -2.5) and a side of 4 gives (-0.5, -3.5).
  const Vec2 toFinger = Vec2(static_cast<float>(length - 1) / 2 - static_cast<float>(length / 2),
                             -static_cast<float>(length / 2) - 1.5f) -
                        ShapeHold(ore.shapeInfo, reverse) / PlacingGrid::kOreCellSize;
  driver.MoveFinger(cell.ToWorld(toFinger * cell.Size()), 0.05f);
  driver.Release();
}

void FillBenchSlot(GameDriver& driver, const std::string& slot, int index) {
  driver.Tap(slot);
  driver.TapWhenReady(fmt::format("item_list/slot_{}", index));
  driver.Tap("chooser/select");
}

}  // namespace game
