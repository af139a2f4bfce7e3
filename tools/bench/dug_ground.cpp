#include "bench.hpp"
#include "ground/grid/ground_manager.hpp"
#include "player/warp/warp_machine_creator.hpp"

namespace game {
namespace {

constexpr int kWarps = 100;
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

/// The longest frame of one warp, as the warp menu makes it.
double Warp(Bench& bench, Cell target, double& spentMs) {
  warpMachineCreator::Entity().WarpPlayer(
      target, [target] { GroundManager::Entity().FireLoadGroundMethod(target.y); }, true);
  double longest = 0;
  const auto show = [&] {
    const double ms = bench.ShowFrame().ms;
    longest = std::max(longest, ms);
    spentMs += ms;
  };
  for (int frame = 0; GameDriver::PlayerCell() != target; ++frame) {
    if (frame == kLongestFade) throw std::runtime_error("A warp did not arrive");
    show();
  }
  const int after = static_cast<int>(kAfterArrival / bench.Host().FrameSeconds());
  for (int frame = 0; frame < after; ++frame) show();
  bench.Wait(kFadeIn);
  return longest;
}

}  // namespace

void ReportDugGround() {
  const Fixtures& fixtures = GetFixtures();
  Bench bench;
  bench.UseSave(fixtures.dug);
  bench.StartGame();
  bench.Wait(1);
  bench.DismissNotices();

  double worst = 0;
  double spentMs = 0;
  int warps = 0;
  for (; warps < kWarps && spentMs < kWarpBudgetMs; ++warps) {
    const Cell target = warps % 2 == 1 ? warpMachineCreator::GroundWarpPos()
                                       : fixtures.dugCells[warps * 7 % fixtures.dugCells.size()];
    const double longest = Warp(bench, target, spentMs);
    worst = std::max(worst, longest);
    if (warps < 10 || warps % 10 == 9 || longest > kNotable)
      fmt::print(stderr, "Warp {} to row {}: {:.1f} ms\n", warps + 1, target.y, longest);
  }
  if (warps < kWarps) fmt::print(stderr, "Warps stopped after {} of {}\n", warps, kWarps);
  Bench::Report("warp_dug_ms_max", worst);

  // Straight down from the middle of runs: through the rows between them, and along the dug ones.
  double longestUpdate = 0;
  for (int spot = 0; spot < kDigSpots; ++spot) {
    const Cell middle = fixtures.dugCells[(spot * 9 + 1) % fixtures.dugCells.size()];
    bench.WarpTo(middle);
    bench.Wait(0.5f);
    bench.Press("arrows/down");
    const int frames = static_cast<int>(kDigSeconds / bench.Host().FrameSeconds());
    for (const Bench::Frame& frame : bench.ShowFrames(frames, false))
      longestUpdate = std::max(longestUpdate, frame.updateMs);
    bench.Release();
    bench.DismissNotices();
  }
  Bench::Report("dig_dug_update_ms_max", longestUpdate);
}

}  // namespace game
