/*
 * Works out which enchants of a gimlo can rise with the given materials, and which enchants the
 * materials have in common. Empty places among the materials are skipped throughout.
 * ReinforceTargets and ReinforceEnchants both ask CanRise, so a preview matches the result as long
 * as the same gimlos are passed.
 */
#include "base/smith/bench/bench_rules.hpp"

#include <algorithm>
#include <optional>

#include "core/data/enchant/enchant_data.hpp"
#include "state/items/gimlo_info.hpp"

namespace game {
namespace {

// Each material must carry the enchant at its present level or higher: level 3 needs 3 or more in
// all of them. Without any material only the level limit counts.
bool CanRise(const EnchantStats& enchant, const BenchMaterials& materials) {
  return enchant.lv < enchant.GetEnchantData()->MaxLv &&
         std::ranges::all_of(
             materials,
             [&](const GimloPtr& material) { return !material || Carries(*material, enchant); });
}

std::vector<EnchantStats> KeepShared(const std::vector<EnchantStats>& enchants,
                                     const GimloInfo& gimlo) {
  std::vector<EnchantStats> shared;
  for (const EnchantStats& enchant : enchants) {
    const auto match = std::ranges::find(gimlo.gimloEnchantStats, enchant.id, &EnchantStats::id);
    if (match == gimlo.gimloEnchantStats.end()) continue;
    // The lower level wins: 3 and 2 give 2.
    shared.emplace_back(enchant.id, std::min(enchant.lv, match->lv));
  }
  return shared;
}

}  // namespace

bool Carries(const GimloInfo& gimlo, const EnchantStats& enchant) {
  return std::ranges::any_of(gimlo.gimloEnchantStats, [&](const EnchantStats& own) {
    return own.id == enchant.id && own.lv >= enchant.lv;
  });
}

std::vector<EnchantStats> ReinforceTargets(const GimloInfo& root, const BenchMaterials& materials) {
  std::vector<EnchantStats> targets = root.gimloEnchantStats;
  std::erase_if(targets, [&](const EnchantStats& enchant) { return !CanRise(enchant, materials); });
  return targets;
}

void ReinforceEnchants(GimloInfo& root, const BenchMaterials& materials) {
  for (EnchantStats& enchant : root.gimloEnchantStats) {
    if (CanRise(enchant, materials)) ++enchant.lv;
  }
}

std::vector<EnchantStats> SharedEnchants(const BenchMaterials& materials) {
  // Unset means that no material was seen yet, which differs from an empty list, where nothing is
  // shared. The first material sets the list and later ones can only shorten it or lower its
  // levels.
  std::optional<std::vector<EnchantStats>> shared;
  for (const GimloPtr& material : materials) {
    if (material) shared = shared ? KeepShared(*shared, *material) : material->gimloEnchantStats;
  }
  return shared.value_or(std::vector<EnchantStats>());
}

}  // namespace game
