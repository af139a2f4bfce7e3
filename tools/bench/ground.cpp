#include <malloc.h>

#include "bench.hpp"
#include "ground/generation/ground_creators.hpp"
#include "ground/grid/ground_manager.hpp"

namespace game {
namespace {

double MedianMs(int runs, const std::function<void(int run)>& work) {
  return Bench::Median(runs, [&](int run) { return Bench::Time([&] { work(run); }); });
}

double MedianFrameMs(Bench& bench) {
  return Bench::Median(1000, [&](int) { return bench.TimeFrame(); });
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
