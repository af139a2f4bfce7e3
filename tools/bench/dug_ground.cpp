#include "bench.hpp"
#include "ground/grid/ground_manager.hpp"
#include "player/warp/warp_machine_creator.hpp"

namespace game {
namespace {

constexpr int kWarps = 100;
/// On the ground with every third cell open.
constexpr int kDenseWarps = 30;
/// Of frames shown during warps; a slow build stops early and reports its worst so far.
constexpr double kWarpBudgetMs = 120'000;
/// Shown and timed from the start of a warp until so long after the player has arrived. The rest
/// of the fade-in runs untimed and unseen.
constexpr float kAfterArrival = 0.5f;
constexpr float kFadeIn = 1.3f;
constexpr int kLongestFade = 600;
/// Warps so slow that the bench names them.
constexpr double kNotable = 100;
constexpr int kDigSpots = 6;
constexpr float kDigSeconds = 2;
/// A player sees the street for a while before the first warp, so the window's first frames, with
/// the uploads of all that the street shows, belong to the start and not to a warp.
constexpr int kStreetFrames = 120;

/// A frame of the warps, and where it fell.
struct Longest {
  Bench::Frame frame{};
  int warp = 0;
  int row = 0;
  /// Counted from the frame in which the player arrived; those before it are negative.
  int afterArrival = 0;
};

/// Of a warp or of many: the longest frame, and the one that kept the main thread's CPU busiest,
/// which tells the game's own work from the time that the machine's load took.
struct Worst {
  Longest wall;
  Longest cpu;

  void Take(const Longest& frame) {
    if (frame.frame.ms > wall.frame.ms) wall = frame;
    if (frame.frame.cpuMs > cpu.frame.cpuMs) cpu = frame;
  }
};

/// The worst frames of one warp, as the warp menu makes it.
Worst Warp(Bench& bench, Cell target, double& spentMs) {
  warpMachineCreator::Entity().WarpPlayer(
      target, [target] { GroundManager::Entity().FireLoadGroundMethod(target.y); }, true);
  std::vector<Bench::Frame> frames;
  const auto show = [&] {
    frames.push_back(bench.ShowFrame());
    spentMs += frames.back().ms;
  };
  for (int frame = 0; GameDriver::PlayerCell() != target; ++frame) {
    if (frame == kLongestFade) throw std::runtime_error("A warp did not arrive");
    show();
  }
  const int arrival = static_cast<int>(frames.size()) - 1;
  const int after = static_cast<int>(kAfterArrival / bench.Host().FrameSeconds());
  for (int frame = 0; frame < after; ++frame) show();
  bench.Wait(kFadeIn);
  Worst worst;
  for (int frame = 0; frame < static_cast<int>(frames.size()); ++frame)
    worst.Take({.frame = frames[frame], .row = target.y, .afterArrival = frame - arrival});
  return worst;
}

/// What a slow frame spent its time on.
std::string Breakdown(const Longest& longest) {
  const Bench::Frame& frame = longest.frame;
  return fmt::format(
      "{:.1f} ms (warp {} to row {}, frame {:+} from arrival; the main thread's CPU {:.1f} ms; "
      "update {:.1f}, painting {:.1f}, uploads {:.1f}, draw {:.1f}, present {:.1f}, "
      "painting ahead {:.1f})",
      frame.ms, longest.warp, longest.row, longest.afterArrival, frame.cpuMs, frame.updateMs,
      frame.spent.paint, frame.spent.uploads, frame.spent.draw, frame.spent.present,
      frame.paintAheadMs);
}

/// Starts the game on the ground and shows the street, as the player sees it before a warp.
void ShowStreet(Bench& bench, const std::string& save, const Action& editSaves = {}) {
  bench.UseSave(save);
  bench.StartGame(editSaves);
  bench.ShowFrames(kStreetFrames / 2, true);
  bench.DismissNotices();
  bench.ShowFrames(kStreetFrames / 2, true);
}

struct Warps {
  Worst first;
  Worst rest;
};

/// So many warps, between the ground's top and the dug cells. Gives the worst frames.
Warps PlayWarps(Bench& bench, int count, std::string_view ground, double& spentMs) {
  const std::vector<Cell>& cells = GetFixtures().dugCells;
  Warps worst;
  int warps = 0;
  for (; warps < count && spentMs < kWarpBudgetMs; ++warps) {
    const Cell target =
        warps % 2 == 1 ? warpMachineCreator::GroundWarpPos() : cells[warps * 7 % cells.size()];
    Worst warp = Warp(bench, target, spentMs);
    warp.wall.warp = warp.cpu.warp = warps + 1;
    Worst& slot = warps == 0 ? worst.first : worst.rest;
    slot.Take(warp.wall);
    slot.Take(warp.cpu);
    if (warps < 10 || warps % 10 == 9 || warp.wall.frame.ms > kNotable)
      fmt::print(stderr, "Warp {} to row {}: {:.1f} ms\n", warps + 1, target.y, warp.wall.frame.ms);
  }
  if (warps < count) fmt::print(stderr, "Warps stopped after {} of {}\n", warps, count);
  fmt::print(stderr, "Warps on the {} ground: the first {}; the longest after it {}\n", ground,
             Breakdown(worst.first.wall), Breakdown(worst.rest.wall));
  const Longest& busiest =
      worst.first.cpu.frame.cpuMs > worst.rest.cpu.frame.cpuMs ? worst.first.cpu : worst.rest.cpu;
  fmt::print(stderr, "The busiest of them for the main thread: {}\n", Breakdown(busiest));
  return worst;
}

/// The longest update of any frame while digging straight down from the middle of runs: through
/// the rows between them, and along the dug ones.
double DigDownMs(Bench& bench) {
  const std::vector<Cell>& cells = GetFixtures().dugCells;
  double longest = 0;
  for (int spot = 0; spot < kDigSpots; ++spot) {
    bench.WarpTo(cells[(spot * 9 + 1) % cells.size()]);
    bench.Wait(0.5f);
    bench.Press("arrows/down");
    const int frames = static_cast<int>(kDigSeconds / bench.Host().FrameSeconds());
    for (const Bench::Frame& frame : bench.ShowFrames(frames, false))
      longest = std::max(longest, frame.updateMs);
    bench.Release();
    bench.DismissNotices();
  }
  return longest;
}

}  // namespace

void ReportDugGround() {
  const Fixtures& fixtures = GetFixtures();
  double spentMs = 0;
  Warps played, dense;
  double digMs = 0;
  {
    Bench bench;
    ShowStreet(bench, fixtures.dug);
    played = PlayWarps(bench, kWarps, "played", spentMs);
    digMs = DigDownMs(bench);
  }
  {
    Bench bench;
    ShowStreet(bench, fixtures.dug, DigAndLightEverything);
    dense = PlayWarps(bench, kDenseWarps, "densely dug", spentMs);
  }
  Bench::Report("warp_dug_ms_max", std::max({played.first.wall.frame.ms, played.rest.wall.frame.ms,
                                             dense.first.wall.frame.ms, dense.rest.wall.frame.ms}));
  Bench::Report("dig_dug_update_ms_max", digMs);
}

}  // namespace game
