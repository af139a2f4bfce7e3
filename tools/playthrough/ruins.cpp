/*
 * Takes the bot through a ruin rank by digging and running errands in turn until the save data
 * shows the rank cleared. Progress is read from that data each time, not counted here.
 */
#include "ruins.hpp"

#include "digging.hpp"
#include "errands.hpp"
#include "state/save/save_manager.hpp"
#include "terrain.hpp"

namespace game {
namespace {

constexpr int kRewardRoomRow = -501;

const SaveDataGroundOtherRuin& Ruin() { return *SaveManager::saveDataGroundOtherRuin; }

void MoveToRuin(Bot& bot) {
  bot.Visit(sites::kGroundMakerRuin);
  bot.Confirm("ruin_maker/move");
  bot.Await(InRuin);
  bot.Leave();
}

void MakeNextRuin(Bot& bot) {
  const int rank = Ruin().ruinRank + 1;
  bot.Visit(sites::kGroundMakerRuin);
  bot.Touch("ruin_maker/up");
  bot.Confirm("ruin_maker/create");
  bot.Await([rank] { return Ruin().ruinRank == rank; });
  bot.Leave();
}

}  // namespace

void ClearRuin(Bot& bot, int rank) {
  RunErrands(bot);
  if (!InRuin()) MoveToRuin(bot);
  // One call makes at most one new ruin, so ranks have to be asked for in order.
  if (Ruin().ruinRank < rank) MakeNextRuin(bot);
  while (Ruin().clearRuinRank < rank) {
    DigDeeper(bot, kRewardRoomRow);
    RunErrands(bot);
  }
  bot.journal.Milestone(fmt::format("ruin rank {} cleared", rank));
}

}  // namespace game
