#include "bench.hpp"

// The one argument, if given, is a part of the names of the scenarios to run.
int main(int count, char** arguments) {
  using namespace game;
  const std::string filter = count > 1 ? arguments[1] : "";
  if (filter == kFirstFrameArgument) return RunToFirstFrame();

  const auto scenarios = BenchScenario::Matching(filter);
  const bool drawCalls = std::string_view("draw_calls").find(filter) != std::string_view::npos;
  bool sound = drawCalls || !scenarios.empty();
  if (!sound) fmt::print(stderr, "No scenario's name holds \"{}\"\n", filter);
  for (const auto* scenario : scenarios) {
    sound &= RunReportingFailures(scenario->name, [&] {
      Bench bench;
      scenario->play(bench);
    });
  }
  if (drawCalls) sound &= RunReportingFailures("draw_calls", ReportDrawCalls);
  return sound ? 0 : 1;
}
