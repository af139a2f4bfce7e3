#include "base/buildings/building_sites.hpp"
#include "bench.hpp"

namespace game {
namespace {

/// More than the list has ways of sorting.
constexpr int kSorts = 8;

}  // namespace

void ReportList() {
  Bench bench;
  bench.UseSave(GetFixtures().full);
  bench.StartGame();
  bench.EnterBuilding(sites::kStorage);
  double longest = Bench::Time([&] { bench.Tap("shelves/cases"); });
  for (int i = 0; i < kSorts; ++i) {
    longest = std::max(longest, Bench::Time([&] { bench.Tap("item_list/sort"); }));
  }
  Bench::Report("list_30000_open_ms", longest);
}

}  // namespace game
