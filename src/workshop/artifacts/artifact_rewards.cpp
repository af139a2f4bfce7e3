/*
 * Turns artifacts into bag contents and records what to show for them. A batch is identified
 * first, then haniwas and totems are credited, and the artifacts leave the bag last. Copies of one
 * totem are added up beforehand, so each totem gets one entry and its levels are compared once.
 */
#include "workshop/artifacts/artifact_rewards.hpp"

#include "core/data/totem/totem_data.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/haniwa_info.hpp"
#include "workshop/artifacts/artifact_creator.hpp"

namespace game {
namespace {

int BonusLevel(const HaniwaPtr& haniwa) { return haniwa->hasBEn ? haniwa->bEn.lv : 0; }

void CreditAndList(const TotemData* totem, int count, BatchRewards& rewards) {
  // The level and the unlocked state must be read before CreditTotems changes them. Going from
  // level 2 to 4 lists levels 3 and 4.
  const int oldLevel = totem->GetCurrentLv();
  if (!GeneralBagTotem::Unlocked(totem)) rewards.unlocks.push_back({totem, 0});
  rewards.ruinCoins += CreditTotems(totem, count);
  rewards.totems.push_back({totem, count});
  for (int level = oldLevel + 1; level <= totem->GetCurrentLv(); ++level)
    rewards.unlocks.push_back({totem, level});
}

}  // namespace

int CreditTotems(const TotemData* totem, int count) {
  // With room for 2 more copies, a count of 5 leaves 3 surplus and pays 18 coins. The room must be
  // taken before Add, or the new copies would count against themselves.
  const int room =
      std::max(TotemData::GetRequiredCount(TotemData::MaxLv) - GeneralBagTotem::GetCount(totem), 0);
  const int coins = kRuinCoinsPerSurplusTotem * std::max(count - room, 0);
  GeneralBagTotem::Add(totem, count);
  if (coins > 0) GeneralBagRuinCoin::Add(coins);
  return coins;
}

BatchRewards IdentifyBatch(artifactCreator& creator, const ItemList<ArtifactInfo>& batch) {
  BatchRewards rewards;
  std::map<int, int> copiesById;
  for (const ArtifactPtr& artifact : batch) {
    const IdentifyData data = creator.CreateArtifact(*artifact);
    if (data.IsTotem()) {
      copiesById[data.totemData->DataID] += data.totemCount;
    } else {
      rewards.haniwas.push_back(data.haniwaInfo);
    }
  }
  for (const HaniwaPtr& haniwa : rewards.haniwas) GeneralBagHaniwa::Add(haniwa);
  for (const auto [id, count] : copiesById) CreditAndList(TotemDataList::Get(id), count, rewards);
  GeneralBagArtifact::RemoveByCount(static_cast<int>(batch.size()));
  // Stable, so haniwas of equal bonus level keep the order in which they were identified.
  std::ranges::stable_sort(rewards.haniwas, std::greater(), BonusLevel);
  return rewards;
}

}  // namespace game
