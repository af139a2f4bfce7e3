/*
 * Runs the groups of figures whose names hold the filter, one after another on a virtual display.
 * Figures that share a setup are taken together, so a filter that matches one runs its whole
 * group: "memory_ratio" also takes both start ratios. The exit code is 0 only if no group failed.
 */
#include "bench.hpp"
#include "program.hpp"
#include "support/scenario.hpp"
#include "support/virtual_display.hpp"

namespace game {
namespace {

struct Group {
  std::vector<std::string_view> figures;
  void (*report)();
};

const Group kGroups[] = {
    {{"start_ratio", "start_full_save_ratio", "memory_ratio"}, ReportStarts},
    {{"still_screen_cpu_ratio"}, ReportStillScreen},
    {{"warp_dug_ms_max", "dig_dug_update_ms_max"}, ReportDugGround},
    {{"frame_ratio", "full_ground_frame_ratio", "draw_calls_max"}, ReportFrames},
    {{"generate_ground_ms"}, ReportGeneration},
    {{"autosave_main_thread_ms"}, ReportAutoSave},
    {{"list_30000_open_ms"}, ReportList},
};

bool Holds(const Group& group, std::string_view filter) {
  return std::ranges::any_of(group.figures,
                             [&](std::string_view name) { return name.find(filter) != name.npos; });
}

}  // namespace
}  // namespace game

// The one argument, if given, is a part of the names of the figures to take.
int main(int count, char** arguments) {
  using namespace game;
  const std::string filter = count > 1 ? arguments[1] : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Checked before the display starts, so that a mistyped filter ends with an error and not with
  // an empty run.
  if (std::ranges::none_of(kGroups, [&](const Group& group) { return Holds(group, filter); })) {
    fmt::print(stderr, "No figure's name holds \"{}\"\n", filter);
    return 1;
  }
  bool sound = true;
  try {
    const engine::VirtualDisplay display;
    for (const Group& group : kGroups) {
      if (Holds(group, filter))
        sound &= RunReportingFailures(std::string(group.figures.front()), group.report);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    sound = false;
  }
  // After the try block, so that the fixtures' folder is also removed when the display or a group
  // has thrown.
  DropFixtures();
  return sound ? 0 : 1;
}
