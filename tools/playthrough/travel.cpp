/*
 * Moves the bot between the surface and its work by way of the warp machines. Rows are negative
 * and fall with depth, and the list of machines has to run from the shallowest to the deepest,
 * because MachineFor turns a count into an index.
 */
#include "travel.hpp"

#include "routes.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_data_ground.hpp"
#include "terrain.hpp"

namespace game {
namespace {

constexpr int kRowsBetweenMachines = 70;
/// A machine this little below the row is still the nearest way to it.
constexpr int kOvershootRows = 25;
constexpr Cell kRuinExit{0, -503};

const std::vector<Cell>& Machines() {
  return StageManager::CurrentGroundOtherSaveData().warpMachinePosList;
}

/// The index of the best machine for the row, or -1.
int MachineFor(int row) {
  // With machines at -70, -150 and -230, row -130 accepts those down to -155. Two match, so the
  // index is 1, the machine at -150.
  const auto above = [row](Cell machine) { return machine.y >= row - kOvershootRows; };
  return static_cast<int>(std::ranges::count_if(Machines(), above)) - 1;
}

bool IsExit(Cell cell) {
  return cell.y == 0 || std::ranges::count(Machines(), cell) > 0 || (InRuin() && cell == kRuinExit);
}

}  // namespace

void WarpToward(Bot& bot, int row) {
  const int index = MachineFor(row);
  if (index < 0 || !bot.CanVisit(sites::kWarp)) return;
  const Cell machine = Machines()[index];
  bot.Visit(sites::kWarp);
  // The station lists the deepest first.
  const std::string slot = fmt::format("warp_shop/machine[{}]", std::ssize(Machines()) - 1 - index);
  bot.Reveal(slot);
  bot.Touch(slot);
  bot.Confirm("warp_shop/go");
  bot.Await([machine] { return Bot::PlayerCell() == machine; });
  bot.Rest();
  bot.journal.Milestone("first warp");
}

void GoHome(Bot& bot) {
  const bool wanted = WantsMachineFor(Bot::PlayerCell().y) && bot.CanVisit(sites::kWarp);
  if (wanted && GeneralBagWarpMachine::HaveMachine()) {
    bot.Rest();
    // Away from an exit the button puts a machine down here, so that the search for an exit has a
    // near goal.
    if (!IsExit(Bot::PlayerCell())) bot.Confirm("warp/button");
  }
  GoTo(bot, IsExit);
  bot.Rest();
  if (Bot::PlayerCell().y == 0) return;
  bot.Confirm("warp/button");
  bot.Await([] { return Bot::PlayerCell().y == 0; });
  bot.Rest();
}

bool WantsMachineFor(int row) {
  const int index = MachineFor(row);
  // Without a machine the surface counts as row 0. From a machine at -20, row -100 is 80 rows on
  // and wants a new one.
  return (index < 0 ? 0 : Machines()[index].y) - row >= kRowsBetweenMachines;
}

}  // namespace game
