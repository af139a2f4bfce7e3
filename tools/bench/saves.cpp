/*
 * Measures how long an auto-save holds up the main thread, as the median over five saves of the
 * slowest frame update in each.
 */
#include <thread>

#include "bench.hpp"
#include "state/startup/game_manager.hpp"

namespace game {
namespace {

constexpr auto kBetweenFrames = std::chrono::milliseconds(16);

Routine AutoSave(std::shared_ptr<bool> done) {
  co_await GameManager::Entity().SaveAllData(true);
  *done = true;
}

/// The longest that the game's update takes in any frame of one auto-save.
double LongestHold(Bench& bench) {
  const auto done = std::make_shared<bool>();
  double longest = Bench::Time([&] {
    StartDetached(AutoSave(done));
    bench.Step();
  });
  while (!*done) {
    // The sleep stays outside the timed call, so the pause between frames adds nothing to the
    // result.
    std::this_thread::sleep_for(kBetweenFrames);
    longest = std::max(longest, Bench::Time([&] { bench.Step(); }));
  }
  return longest;
}

}  // namespace

void ReportAutoSave() {
  const Fixtures& fixtures = GetFixtures();
  Bench bench;
  bench.UseSave(fixtures.full);
  bench.StartGame();
  Bench::Report("autosave_main_thread_ms",
                Bench::Median(5, [&](int) { return LongestHold(bench); }));
}

}  // namespace game
