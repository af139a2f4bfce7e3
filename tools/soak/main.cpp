#include "kills.hpp"
#include "soak.hpp"

namespace game {
namespace {

constexpr std::string_view kUsage =
    "Usage: soak play <actions> <seed> [--presses]   the seed also picks the starting save\n"
    "       soak kill <times> <the game's program>\n";

void Play(int actions, int seed, bool listPresses) {
  const size_t save = seed % kStartingSaveNames.size();
  Soak soak(static_cast<StartingSave>(save), seed);
  Soak::Tally tally = soak.Play(actions);
  const auto entered =
      std::ranges::count_if(tally.actionsInMenu, [](const auto& menu) { return menu.second > 0; });
  fmt::print("seed {} ({} save): {} actions, {} restarts, {} ways out, {} saves, {} of {} menus\n",
             seed, kStartingSaveNames[save], tally.actions, tally.restarts, tally.waysOut,
             tally.saves, entered, tally.actionsInMenu.size());
  if (!listPresses) return;
  for (const std::string& kind : Soak::AllButtons()) tally.presses[kind];
  for (const auto& [kind, count] : tally.presses) fmt::print("{:6} {}\n", count, kind);
}

void Kill(int times, const std::string& program) {
  const KillTally tally = KillWhileSaving(program, times);
  fmt::print("{} kills, {} of them between the first class and the last\n", tally.kills,
             tally.halfWay);
}

}  // namespace
}  // namespace game

int main(int count, char** arguments) {
  const std::vector<std::string> words(arguments + 1, arguments + count);
  if (words.size() < 3 || (words[0] != "play" && words[0] != "kill")) {
    fmt::print(stderr, "{}", game::kUsage);
    return 2;
  }
  try {
    if (words[0] == "kill") {
      game::Kill(std::stoi(words[1]), words[2]);
    } else {
      game::Play(std::stoi(words[1]), std::stoi(words[2]), words.back() == "--presses");
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "FAILED soak {}: {}\n", fmt::join(words, " "), error.what());
    return 1;
  }
}
