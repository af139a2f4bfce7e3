/*
 * Turns the command line into one of three runs and the outcome into an exit code. A play run is
 * one Soak; a screens run builds a new Soak for one gallery picture after another; a kill run
 * hands over to KillWhileSaving, whose game processes come back in through kill-game. Play fails
 * by throwing, while the other two can also return false; main makes either a 1, and wrong usage a
 * 2.
 */
#include "kills.hpp"
#include "soak.hpp"

namespace game {
namespace {

constexpr std::string_view kUsage =
    "Usage: soak play <actions> <seed> [--presses]   the seed also picks the starting save\n"
    "       soak screens <actions from each screen of the gallery> <seed>\n"
    "       soak kill <times>\n";

constexpr int kMostScreens = 10'000;

void Play(int actions, int seed, bool listPresses) {
  // The index is cast straight to StartingSave, so the names must stand in the order of that enum.
  const size_t save = seed % kStartingSaveNames.size();
  Soak soak(static_cast<StartingSave>(save), seed);
  Soak::Tally tally = soak.Play(actions);
  const auto entered =
      std::ranges::count_if(tally.actionsInMenu, [](const auto& menu) { return menu.second > 0; });
  fmt::print("seed {} ({} save): {} actions, {} restarts, {} ways out, {} saves, {} of {} menus\n",
             seed, kStartingSaveNames[save], tally.actions, tally.restarts, tally.waysOut,
             tally.saves, entered, tally.actionsInMenu.size());
  if (!listPresses) return;
  // Indexing adds a zero entry for a button that was not pressed, so the list also shows what the
  // hands missed.
  for (const std::string& kind : Soak::AllButtons()) tally.presses[kind];
  for (const auto& [kind, count] : tally.presses) fmt::print("{:6} {}\n", count, kind);
}

/// Goes on after a failure, as each screen starts afresh.
bool PlayScreens(int actions, int seed) {
  int screens = 0;
  bool sound = true;
  for (const auto* scenario : GalleryScenario::Matching("")) {
    // The cheats make states that no player can reach.
    if (scenario->name.starts_with("developer")) continue;
    // Picture numbers rise until PlayFrom returns null. A failure also ends the scenario: its
    // later pictures are skipped and the failed one is not counted.
    for (int shot = 0;; ++shot, ++screens) {
      try {
        // Neighbouring seeds get separate ranges while there are fewer than 10,000 screens: seed
        // 3, screen 12 plays with 30012, and seed 4 begins at 40000.
        Soak soak(StartingSave::Late, seed * kMostScreens + screens);
        if (!soak.PlayFrom(*scenario, shot, actions)) break;
      } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED {}, picture {}: {}\n", scenario->name, shot + 1, error.what());
        sound = false;
        break;
      }
    }
  }
  fmt::print("seed {}: {} actions from each of {} screens\n", seed, actions, screens);
  return sound;
}

bool Kill(int times, const std::string& program) {
  const KillTally tally = KillWhileSaving(program, times);
  fmt::print(
      "{} kills, {} inside a save ({} of them after its commit); after them {} mixed moments, {} "
      "unknown states, {} fallbacks, "
      "{} losses, {} doublings; {} finished saves not of their moment\n",
      tally.kills, tally.inside, tally.committed, tally.mixed, tally.strange, tally.fallbacks,
      tally.lost, tally.doubled, tally.wrongSaves);
  return tally.Sound();
}

/// The game that `kill` starts and kills: soak kill-game <kind> <seed> <journal> <data folder>.
int RunKilledGame(const std::vector<std::string>& words) {
  // The position among the names is the enum value: "warp" is found at 3, which is SaveKind::Warp.
  const auto kind = std::ranges::find(kSaveKindNames, words.at(1));
  if (kind == kSaveKindNames.end()) throw std::invalid_argument("No such save: " + words[1]);
  return game::PlayAndSave(static_cast<SaveKind>(kind - kSaveKindNames.begin()),
                           std::stoi(words.at(2)), words.at(3), words.at(4));
}

}  // namespace
}  // namespace game

int main(int count, char** arguments) {
  const std::vector<std::string> words(arguments + 1, arguments + count);
  if (!words.empty() && words[0] == "kill-game") {
    try {
      return game::RunKilledGame(words);
    } catch (const std::exception& error) {
      fmt::print(stderr, "FAILED soak kill-game: {}\n", error.what());
      return 1;
    }
  }
  if (words.size() < 2 || (words[0] != "play" && words[0] != "screens" && words[0] != "kill") ||
      (words[0] != "kill" && words.size() < 3)) {
    fmt::print(stderr, "{}", game::kUsage);
    return 2;
  }
  try {
    if (words[0] == "kill") {
      // On Linux this path leads to the running executable, so the game that gets killed is this
      // same program.
      return game::Kill(std::stoi(words[1]), "/proc/self/exe") ? 0 : 1;
    } else if (words[0] == "screens") {
      return game::PlayScreens(std::stoi(words[1]), std::stoi(words[2])) ? 0 : 1;
    } else {
      game::Play(std::stoi(words[1]), std::stoi(words[2]), words.back() == "--presses");
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "FAILED soak {}: {}\n", fmt::join(words, " "), error.what());
    return 1;
  }
}
