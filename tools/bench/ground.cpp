#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench.hpp"
#include "ground/generation/ground_creators.hpp"
#include "ground/grid/ground_manager.hpp"

namespace game {
namespace {

/// The middle time of so many runs of `work`, which is given the number of the run.
double MedianMs(int runs, const std::function<void(int)>& work) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work(run);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

double MedianFrameMs(Bench& bench) {
  return MedianMs(1000, [&](int) {
    bench.Step();
    bench.Host().PrepareFrame();
  });
}

double HeapMib() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

const BenchScenario kGround("ground", [](Bench& bench) {
  bench.StartPastTutorials();
  Bench::Report("generate_ground_ms", MedianMs(5, [](int) { GenerateGround(StageMode::Normal); }));

  const double firstLayersMs = MedianFrameMs(bench);
  GroundManager& ground = GroundManager::Entity();
  Bench::Report("warp_load_ms",
                MedianMs(5, [&](int run) { ground.FireLoadGroundMethod(-150 * (run + 1)); }));

  for (int layer = 0; layer < GroundManager::LOADGROUND_LAYERCOUNT; ++layer)
    ground.CreateGroundEntity(layer);
  Bench::Report("full_ground_frame_ratio", MedianFrameMs(bench) / firstLayersMs);
  Bench::Report("heap_mib_full_ground", HeapMib());
});

}  // namespace
}  // namespace game
