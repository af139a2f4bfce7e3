#pragma once

#include <string_view>
#include <vector>

#include "support/game/game_driver.hpp"
#include "support/scenario.hpp"

namespace game {

/// The driver that a benchmark plays with. It prints `name value` lines, timed by the wall clock:
///
///     const BenchScenario kMap("map", [](Bench& bench) {
///       bench.StartPastTutorials();
///       Bench::Report("map_open_ms", Bench::Time([&] { bench.Tap("map_button"); }));
///     });
class Bench : public GameDriver {
 public:
  static void Report(std::string_view name, double value);

  /// In milliseconds.
  static double Time(const Action& work);
  /// The middle one of so many measurements, each of which is given its number.
  static double Median(int runs, const std::function<double(int run)>& measure);

  /// Runs one frame with the game's share of drawing it, and returns its milliseconds.
  double TimeFrame();

  /// For a prepared save: as many cases as the bag takes, and both grounds dug and lit.
  static void MakeFullSave();
};

using BenchScenario = Scenario<Bench>;

/// Plays every scenario of the gallery, each on a host of its own.
void ReportDrawCalls();

/// With this argument the bench is the game in its window, and ends after the first frame.
inline constexpr std::string_view kFirstFrameArgument = "--first-frame";
int RunToFirstFrame();

}  // namespace game
