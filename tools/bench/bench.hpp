#pragma once

#include <string_view>

#include "support/game/game_driver.hpp"
#include "support/scenario.hpp"

namespace game {

/// The driver that a benchmark plays with. It prints `name value` lines, timed by the wall clock:
///
///     const BenchScenario kStart("start", [](Bench& bench) {
///       bench.Time("start", [&] { bench.StartGame(); });
///       bench.TimeFrames("surface");
///     });
class Bench : public GameDriver {
 public:
  static void Report(std::string_view name, double value);

  /// Reports `<name>_ms`.
  static void Time(std::string_view name, const Action& work);

  /// Runs one frame with the game's share of drawing it, and returns its milliseconds.
  double TimeFrame();

  /// Runs frames with the game's share of drawing them, and reports their mean and their worst
  /// time and the most draw calls.
  void TimeFrames(std::string_view name, int frames = 300);
};

using BenchScenario = Scenario<Bench>;

}  // namespace game
