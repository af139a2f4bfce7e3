/*
 * Times frames while the player digs straight down through ground full of ore and crates, with a
 * bomb set to the left or right above every half a hundred ticks or so. The ground is laid while
 * the game starts, before the down arrow is held, and the 99th percentile of the frame times is
 * reported.
 */
#include <algorithm>
#include <vector>

#include "bench.hpp"
#include "ground/props/bomb_creator.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/ground_samples.hpp"

namespace game {
namespace {

constexpr int kFrames = 1800;
constexpr int kFramesPerBomb = 30;
constexpr int kDeepestRow = -700;

/// Soft rock that is rich in ore and crates, so that every blast throws up drops and debris.
void LayRichGround() {
  for (int y = -1; y >= kDeepestRow; --y) {
    for (int x = -10; x <= 10; ++x) {
      // At least 3, as y is below zero, so the remainders taken from it are never negative. Cell
      // {-10, -4} gives 12: ore, with 1 + 12 % 5 = 3 as the last argument.
      const int pattern = (x + 10) * 7 - y * 3;
      Cell info =
          RockInfo(-y % 5, pattern % 4 == 0 ? Attachment::Ore : Attachment::None, 1 + pattern % 5);
      if (pattern % 23 == 0) info = BlockInfo(BlockType::Crate, pattern % 3);
      Lay({x, y}, info);
    }
  }
}

const BenchScenario kDigging("digging", [](Bench& bench) {
  bench.StartPastTutorials([] {
    EquipGimlo(
        400, 1,
        {Enchant("DigSpeedUp", 3), Enchant("CriticalChanceUp", 3), Enchant("UnstableOre", 3)});
    LayRichGround();
  });
  bench.Wait(1);
  bench.Press("arrows/down");

  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame % kFramesPerBomb == 0) {
      const int side = frame / kFramesPerBomb % 2 == 0 ? -4 : 4;
      bombCreator::SetBomb(bench.PlayerCell() + Cell{side, -3}, 3, {}, 1, false,
                           BombTypeForBless::None);
    }
    times.push_back(bench.TimeFrame());
  }

  std::ranges::sort(times);
  // Entry 1782 of the 1800 sorted times, which leaves 17 above it.
  Bench::Report("frame_ms_p99", times[kFrames * 99 / 100]);
});

}  // namespace
}  // namespace game
