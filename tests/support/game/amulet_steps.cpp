/*
 * Drives the amulet workshop from unlocking it to placing chips, and supplies a fixed cursed
 * amulet to practise on. EnterAmuletWorkshop leads to the hub, OpenAmuletBench goes on from there
 * to the bench, and SetChip needs the bench open.
 */
#include "support/game/amulet_steps.hpp"

#include <fmt/format.h>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "state/save/save_manager.hpp"
#include "workshop/amulet/stage/chip_carrier.hpp"
#include "workshop/amulet/stage/chip_rules.hpp"

namespace game {

void EnterAmuletWorkshop(GameDriver& driver) {
  // Set before Restart, so that the scene built next finds the workshop unlocked.
  SaveManager::saveDataGeneral->amuletUnlocked = true;
  driver.Restart();
  driver.EnterBuilding(sites::kAmulet);
}

void OpenAmuletBench(GameDriver& driver, int row) {
  driver.TapWhenReady("amulet/to_chips");
  driver.DismissNotices();
  driver.TapWhenReady(fmt::format("item_list/slot_{}", row));
  driver.Tap("amulet/select");
  driver.DismissNotices();
}

void SetChip(GameDriver& driver, const std::string& slot, Cell corner, int turns) {
  using AmuletMenu::kCaseGrid;
  const Node& board = driver.Find("bench/case");
  // A carried chip is aimed kLift below its target to make up for the lift; "help_3" is placed
  // without one.
  const float lift = slot == "help_3" ? 0 : AmuletMenu::oreCarrier::kLift;
  // Middle of the bottom edge of a square three cells wide. For corner (0, 0) that is the centre
  // of column 1, lowered by half a cell to the lower edge of row 0.
  const Vec2 foot = kCaseGrid.CellCentre(corner + Cell(1, 0)) - Vec2(0, kCaseGrid.cellSize / 2);
  driver.Press("bench/" + slot);
  // The chip is first brought over the board and turned there, and only then moved to its place.
  driver.MoveFinger(board.WorldPosition(), 0.1f);
  for (int i = 0; i < turns; ++i) driver.TapSecondFinger();
  driver.MoveFinger(board.ToWorld(foot - Vec2(0, lift)), 0.1f);
  driver.Release();
}

AmuletPtr CursedAmulet() {
  using enum AmuletInfo::CaseGridType;
  // These positions belong together with the moves in kCurseSolution; change both or neither. The
  // four normal tiles all carry the same stat, Battery.
  Array2D<AmuletInfo::CaseGridInfo> grid(AmuletInfo::CaseLength, AmuletInfo::CaseLength);
  grid(1, 1) = {Power};
  grid(4, 1) = {TileHigh, AmuletStat::MoveSpeed};
  grid(1, 3) = {TileMinus, AmuletStat::BagSize};
  for (Cell cell : {Cell(3, 0), Cell(4, 3), Cell(0, 4), Cell(2, 4)}) {
    grid[cell] = {TileNormal, AmuletStat::Battery};
  }
  return std::make_shared<AmuletInfo>(std::vector{OreDataList::Get(1), OreDataList::Get(4),
                                                  OreDataList::Get(5), OreDataList::Get(12)},
                                      grid, std::vector<Cell>{{0, 1}, {3, 1}, {2, 3}},
                                      EnchantDataList::Get(0), nullptr,
                                      AmuletInfo::CurseState::Curse);
}

}  // namespace game
