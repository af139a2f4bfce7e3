/*
 * Prices a set of ore stacks for sale and picks the size of the coin burst for one sold stack.
 */
#include "base/ore_shop/ore_sale.hpp"

#include <algorithm>

#include "core/data/ore/ore_data.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

int SalePrice(std::span<const SellOreInfo> stacks) {
  int64_t sum = 0;
  // Each product is widened to 64 bits before it is added, so a large sale reaches the cap instead
  // of overflowing int.
  for (const SellOreInfo& stack : stacks) sum += int64_t{stack.oreData->orePrice} * stack.count;
  return static_cast<int>(std::min<int64_t>(sum, kCountCap));
}

int SaleParticleCount(int count) {
  if (count >= 1000) return 15;
  if (count >= 100) return 12;
  if (count >= 50) return 10;
  return count >= 10 ? 8 : 5;
}

}  // namespace game
