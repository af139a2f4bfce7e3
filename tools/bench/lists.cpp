#include "base/buildings/building_sites.hpp"
#include "bench.hpp"
#include "state/inventory/general_bag_items.hpp"

namespace game {
namespace {

/// More than the list has ways of sorting.
constexpr int kSorts = 8;

}  // namespace

void ReportList() {
  const Fixtures& fixtures = GetFixtures();
  Bench bench;
  bench.UseSave(fixtures.full);
  bench.StartGame();
  bench.EnterBuilding(sites::kStorage);
  double longest = Bench::Time([&] { bench.Tap("shelves/cases"); });
  for (int i = 0; i < kSorts; ++i) {
    longest = std::max(longest, Bench::Time([&] { bench.Tap("item_list/sort"); }));
  }
  fmt::print(stderr, "List of {} cases\n", GeneralBagGimloCase::GetContentsSum());
  Bench::Report("list_30000_open_ms", longest);
}

}  // namespace game
