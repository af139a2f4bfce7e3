/*
 * Plays gallery scenarios with a counter where pictures would be taken, and reports the largest
 * number of draw calls that a single shot needed.
 */
#include "bench.hpp"
#include "gallery.hpp"

namespace game {
namespace {

/// Counts where the gallery would take a picture.
class DrawCallCounter : public Gallery {
 public:
  DrawCallCounter() : Gallery({}, "", 1) {}

  void Shot(std::string_view) override { most = std::max(most, Host().PrepareFrame().drawCalls); }

  int most = 0;
};

}  // namespace

void ReportDrawCalls() {
  int most = 0;
  for (const auto* scenario : GalleryScenario::Matching("")) {
    DrawCallCounter counter;
    scenario->play(counter);
    most = std::max(most, counter.most);
  }
  Bench::Report("draw_calls_max", most);
}

}  // namespace game
