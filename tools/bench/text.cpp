/*
 * Times frames in which a hundred labels all change their text.
 */
#include "core/kit/text.hpp"

#include "bench.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/time/clock.hpp"

namespace game {
namespace {

constexpr int kCounters = 100;

class Counting : public Component {
 public:
  void OnUpdate() override {
    // The factor makes several digits change at once: frames 100 and 101 give 791900 and 799819.
    GetNode().Require<Label>().SetText("<sprite=0>" + std::to_string(Clock::Frame() * 7919));
  }
};

const BenchScenario kText("text", [](Bench& bench) {
  bench.Start([](Node& root) {
    Node& canvas = AddCanvas(root, "counters", Layer::Hud);
    for (int i = 0; i < kCounters; ++i) {
      // Four columns and 25 rows: counter 5 lands at 260, 70.
      const kit::Place place = kit::TopLeft(i % 4 * 260, i / 4 * 70, 250, 60);
      kit::Text(canvas, "count", place, {}, kit::kOutlined).GetNode().Add<Counting>();
    }
  });
  bench.TimeFrames("hundred_changing_labels");
});

}  // namespace
}  // namespace game
