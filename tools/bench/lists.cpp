#include "base/buildings/building_sites.hpp"
#include "bench.hpp"
#include "engine/ui/scroll_view.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/gimlo_case_info.hpp"

namespace game {
namespace {

void FillBagWithVariedCases() {
  ItemList<GimloCaseInfo> models;
  for (int cells = 8; cells < 40; ++cells)
    models.push_back(GimloCaseCreater::CreateGimloCase(cells));
  for (size_t i = 0; !GeneralBagGimloCase::CaseOverLimit(); ++i) {
    GeneralBagGimloCase::Add(std::make_shared<GimloCaseInfo>(*models[i * 7 % models.size()]));
  }
}

const BenchScenario kLists("lists", [](Bench& bench) {
  bench.StartPastTutorials();
  bench.EnterBuilding(sites::kStorage);
  FillBagWithVariedCases();
  bench.Time("list_30000_open", [&] { bench.Tap("shelves/cases"); });
  bench.Time("list_30000_sort", [&] { bench.Tap("item_list/sort"); });
  bench.Time("list_30000_jump", [&] {
    bench.Find<ScrollView>("item_list/scroll").SetNormalizedPosition(0.5f);
    bench.Step(2);
  });
  bench.TimeFrames("list_30000");
});

}  // namespace
}  // namespace game
