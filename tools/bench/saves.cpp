#include <numeric>

#include "bench.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"

namespace game {
namespace {

void FillBagWithCases() {
  GimloCaseInfo model;
  model.baseCost = 3;
  model.gridNums.resize(25);
  std::iota(model.gridNums.begin(), model.gridNums.end(), 12);
  while (!GeneralBagGimloCase::CaseOverLimit()) {
    GeneralBagGimloCase::Add(std::make_shared<GimloCaseInfo>(model));
  }
}

const BenchScenario kSaves("saves", [](Bench& bench) {
  bench.StartGame();
  bench.Time("save_new_game", [] { GameManager::Entity().PauseGameSave(); });

  FillBagWithCases();
  // An auto-save costs the main thread only this copy.
  bench.Time("snapshot_30000", [] { SaveManager::saveDataBagGimloCase->Snapshot(); });
  bench.Time("save_30000", [] { GameManager::Entity().PauseGameSave(); });
  bench.Time("load_30000", [] { SaveManager::Load<SaveDataBagGimloCase>(); });
});

}  // namespace
}  // namespace game
