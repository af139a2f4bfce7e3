/*
 * Reports the median time of five generations of a normal ground, in a game started past its
 * tutorials.
 */
#include "bench.hpp"
#include "ground/generation/ground_creators.hpp"

namespace game {

void ReportGeneration() {
  Bench bench;
  bench.StartPastTutorials();
  Bench::Report("generate_ground_ms", Bench::Median(5, [](int) {
                  return Bench::Time([] { GenerateGround(StageMode::Normal); });
                }));
}

}  // namespace game
