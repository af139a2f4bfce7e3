#include "bench.hpp"

namespace game {
namespace {

const BenchScenario kStart("start", [](Bench& bench) {
  bench.Time("first_launch", [&] { bench.StartGame(); });
  bench.TimeFrames("opening");
  bench.Time("quit_and_relaunch", [&] { bench.Restart(); });
});

}  // namespace
}  // namespace game
