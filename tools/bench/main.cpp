#include "bench.hpp"

// The one argument, if given, is a part of the names of the scenarios to run.
int main(int count, char** arguments) {
  using namespace game;
  const std::string filter = count > 1 ? arguments[1] : "";
  const auto scenarios = BenchScenario::Matching(filter);
  if (scenarios.empty()) fmt::print(stderr, "No scenario's name holds \"{}\"\n", filter);
  bool sound = !scenarios.empty();
  for (const auto* scenario : scenarios) {
    sound &= RunReportingFailures(scenario->name, [&] {
      Bench bench;
      scenario->play(bench);
    });
  }
  return sound ? 0 : 1;
}
