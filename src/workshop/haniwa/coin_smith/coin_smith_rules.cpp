/*
 * Works out what a change of bonus enchant costs and what it may lead to, and carries it out. The
 * draw uses the same GetTargetEnchants that fills the screen's list, so what is shown and what can
 * come up stay in step.
 */
#include "workshop/haniwa/coin_smith/coin_smith_rules.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "engine/base/random.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kFirstPrice = 10;
constexpr int kHighestPrice = 500;
constexpr int kMostDoublings = 10;

}  // namespace

int CalcRequiredCoin(const HaniwaInfo& haniwa) {
  // Counts 0 to 5 give 10, 20, 40, 80, 160 and 320; count 6 would give 640 and is cut to 500. The
  // clamp keeps the shift valid for a negative or very large count.
  return std::min(kFirstPrice << std::clamp(haniwa.coinSmithCount, 0, kMostDoublings),
                  kHighestPrice);
}

const std::vector<const OreGroupData*>& GetTargetGroups(const HaniwaInfo& haniwa) {
  return haniwa.bEn.GetEnchantData()->ParentOreGroups();
}

std::vector<const EnchantData*> GetTargetEnchants(const HaniwaInfo& haniwa) {
  const EnchantData* current = haniwa.bEn.GetEnchantData();
  const std::vector<bool>& used = SaveManager::saveDataStatistics->EnchantUsedStatistics;
  std::vector<const EnchantData*> candidates;
  for (const OreGroupData* group : GetTargetGroups(haniwa)) {
    for (const EnchantData* enchant : group->enchantDatas) {
      if (enchant == current || !used.at(enchant->DataID)) continue;
      // An enchant that belongs to two of the groups goes in once, or it would be drawn twice as
      // often.
      if (std::ranges::count(candidates, enchant) == 0) candidates.push_back(enchant);
    }
  }
  // Callers index into the result without checking, so it must not be empty.
  if (candidates.empty()) candidates.push_back(current);
  return candidates;
}

bool RerollBonusEnchant(HaniwaInfo& haniwa) {
  const int price = CalcRequiredCoin(haniwa);
  if (!GeneralBagRuinCoin::HaveEnough(price)) return false;
  const std::vector<const EnchantData*> candidates = GetTargetEnchants(haniwa);
  haniwa.bEn.id = candidates[engine::Random::Int(0, static_cast<int>(candidates.size()))]->DataID;
  haniwa.coinSmithCount = CappedSum(haniwa.coinSmithCount, 1);
  // Charges the price worked out before the count went up; asking again here would take 20 for a
  // first change instead of 10.
  GeneralBagRuinCoin::Use(price);
  return true;
}

}  // namespace game
