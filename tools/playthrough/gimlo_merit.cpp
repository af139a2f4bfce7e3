/*
 * Turns a gimlo into a single number to compare by, with one scale for the main slot and another
 * for the side slots.
 */
#include "gimlo_merit.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "state/items/gimlo_info.hpp"

namespace game {
namespace {

constexpr float kDiscountPerCost = 0.05f;

/// The enchants whose use is plain from their names count more than the rest.
constexpr std::array<std::string_view, 7> kFavourites{
    "DigPowerUp",       "DigSpeedUp",       "OverHeat",  "CostDown",
    "CriticalChanceUp", "CriticalDamageUp", "Efficiency"};
constexpr int kFavouriteWeight = 3;

}  // namespace

// At cost 20 the divisor is 1 + 0.05 * 20 = 2, so attack 100 is worth 50; at cost 0 the attack
// counts in full.
float Merit(float attack, int cost) {
  return attack / (1 + kDiscountPerCost * static_cast<float>(cost));
}

float Merit(const GimloInfo& gimlo) { return Merit(static_cast<float>(gimlo.Atk), gimlo.Cost); }

int EnchantMerit(const GimloInfo& gimlo) {
  int merit = 0;
  for (const EnchantStats& enchant : gimlo.gimloEnchantStats) {
    const bool favourite = std::ranges::count(kFavourites, enchant.GetEnchantData()->DataLabel) > 0;
    // A favourite at level 2 and another enchant at level 1 make 2 * 3 + 1 = 7.
    merit += enchant.lv * (favourite ? kFavouriteWeight : 1);
  }
  return merit;
}

bool Carries(const GimloInfo& gimlo, const EnchantData* enchant) {
  return std::ranges::count(gimlo.gimloEnchantStats, enchant->DataID, &EnchantStats::id) > 0;
}

}  // namespace game
