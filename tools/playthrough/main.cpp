/*
 * Runs a complete playthrough from the command line and gives the result as its exit code: 0 for
 * success, 1 for a failed run, 2 for bad arguments.
 */
#include <charconv>

#include "companions.hpp"
#include "digging.hpp"
#include "last_row.hpp"
#include "ruins.hpp"
#include "support/scenario.hpp"
#include "workshops.hpp"

namespace game {
namespace {

void Play(Bot& bot) {
  bot.Launch();
  PlayToEnding(bot);
  PowerAmulet(bot);
  FindEveryOre(bot);
  ClearRuin(bot, 1);
  DigWithCompanions(bot);
  FindEveryOre(bot);
  ClearRuin(bot, 2);
  GrowOreTree(bot);
  // Needs the ending among the milestones, so it has to follow `PlayToEnding`.
  bot.journal.Close();
}

}  // namespace
}  // namespace game

// Plays the whole game by touch, from an empty data folder, and checks its pace.
int main(int count, char** arguments) {
  uint64_t seed = 1;
  bool verbose = false;
  for (const std::string_view argument : std::span(arguments + 1, count - 1)) {
    if (argument == "--verbose") {
      // Parsing must reach the end of the argument: `12x` stops at the `x` and brings up the usage
      // line.
      verbose = true;
    } else if (std::from_chars(argument.begin(), argument.end(), seed).ptr != argument.end()) {
      fmt::print(stderr, "Usage: playthrough [seed] [--verbose]\n");
      return 2;
    }
  }
  const bool sound = engine::RunReportingFailures(fmt::format("seed {}", seed), [&] {
    game::Bot bot(seed, verbose);
    game::Play(bot);
  });
  return sound ? 0 : 1;
}
