/*
 * Puts haniwas and artifacts into the bags and raises the ruin's records directly in the loaded
 * save.
 */
#include "support/game/ruin_samples.hpp"

#include "core/data/haniwa/haniwa_data.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/artifact_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {

// The bag and the caller share the returned haniwa, so later changes to it show in both.
HaniwaPtr GiveHaniwa(int head, int body, std::optional<EnchantStats> bonus) {
  auto haniwa = std::make_shared<HaniwaInfo>(10, HaniwaHeadDataList::Get(head),
                                             HaniwaBodyDataList::Get(body), bonus);
  GeneralBagHaniwa::Add(haniwa);
  return haniwa;
}

void GiveArtifacts(ArtifactType type, int count, GhostRank rank, int level) {
  // Every round makes a separate artifact; a count of 0 adds none.
  for (int i = 0; i < count; ++i)
    GeneralBagArtifact::Add(std::make_shared<ArtifactInfo>(type, rank, level));
}

void UseEveryEnchant() {
  std::vector<bool>& used = SaveManager::saveDataStatistics->EnchantUsedStatistics;
  used.assign(used.size(), true);
}

void BuyEveryRuinUpgrade() {
  // Replaces the whole list of levels with the list of maximum levels.
  SaveManager::saveDataRuin->ruinUpgradeLvList = UpgradeInfoRuin::MaxLvList;
}

}  // namespace game
