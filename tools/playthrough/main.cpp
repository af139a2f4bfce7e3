#include <charconv>

#include "digging.hpp"
#include "last_row.hpp"
#include "ruins.hpp"
#include "support/scenario.hpp"

namespace game {
namespace {

void Play(Bot& bot) {
  bot.StartGame();
  bot.Rest();
  PlayToEnding(bot);
  FindEveryOre(bot);
  ClearRuin(bot, 1);
  FindEveryOre(bot);
  ClearRuin(bot, 2);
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
