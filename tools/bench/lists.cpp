#include "base/buildings/building_sites.hpp"
#include "bench.hpp"
#include "state/inventory/general_bag_items.hpp"

namespace game {
namespace {

/// More than the list has ways of sorting.
constexpr int kSorts = 8;
/// Frames shown before the tap that opens the list, and before each tap that sorts it.
constexpr int kFramesBeforeOpening = 120;
constexpr int kFramesBeforeSorting = 30;

std::string Describe(const Bench::Revealed& shown) {
  return fmt::format(
      "{:.1f} ms, in {} frames (painting {:.1f}, uploads {:.1f}, draw {:.1f}, present {:.1f}, "
      "painting ahead {:.1f})",
      shown.ms, shown.frames, shown.spent.paint, shown.spent.uploads, shown.spent.draw,
      shown.spent.present, shown.paintAheadMs);
}

}  // namespace

void ReportList() {
  const Fixtures& fixtures = GetFixtures();
  Bench bench;
  // The window holds what a player's would when the list opens.
  bench.ShowEveryFrame();
  bench.UseSave(fixtures.full);
  bench.StartGame();
  bench.EnterBuilding(sites::kStorage);
  // The storage, as a player sees it before the tap.
  bench.ShowFrames(kFramesBeforeOpening, true);
  const auto listShown = [&] { return bench.Shown("item_list/slot_0"); };
  const Bench::Revealed open = bench.TimeUntilShown([&] { bench.Tap("shelves/cases"); }, listShown);
  Bench::Revealed longestSort;
  for (int i = 0; i < kSorts; ++i) {
    bench.ShowFrames(kFramesBeforeSorting, true);
    const std::string sort = bench.Text("item_list/sort");
    const auto sorted = [&] { return bench.Text("item_list/sort") != sort && listShown(); };
    const Bench::Revealed taken =
        bench.TimeUntilShown([&] { bench.Tap("item_list/sort"); }, sorted);
    if (taken.ms > longestSort.ms) longestSort = taken;
  }
  fmt::print(stderr, "List of {} cases: the tap that opens it {}; the longest sort {}\n",
             GeneralBagGimloCase::GetContentsSum(), Describe(open), Describe(longestSort));
  Bench::Report("list_30000_open_ms", std::max(open.ms, longestSort.ms));
}

}  // namespace game
