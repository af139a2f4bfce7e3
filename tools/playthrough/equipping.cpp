/*
 * Ranks the gimlos in the bag for up to three slots, then touches through the equip building for
 * the slots whose gimlo differs. The choice is complete before the first touch, and the building
 * is not visited when nothing differs.
 */
#include "equipping.hpp"

#include "base/equip/equip_grid.hpp"
#include "gimlo_merit.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_info.hpp"

namespace game {
namespace {

constexpr int kSlots = 3;

EquipCell Slot(int index) { return {EquipNumber::Zero, static_cast<EquipIndex>(index)}; }

/// By slot.
ItemList<GimloInfo> ChooseSet(std::vector<const EnchantData*> wanted) {
  ItemList<GimloInfo> spare = GeneralBagGimlo::GetGimloInfoList();
  ItemList<GimloInfo> set;
  // Needs a gimlo in `spare`, as the result is dereferenced. Enchants that the pick carries leave
  // `wanted`, so the next slot looks for the others.
  const auto takeBest = [&](const auto& rank) {
    const auto best = std::ranges::max_element(spare, {}, rank);
    set.push_back(*best);
    spare.erase(best);
    std::erase_if(wanted, [&](const EnchantData* each) { return Carries(*set.back(), each); });
  };
  takeBest([](const GimloPtr& gimlo) { return Merit(*gimlo); });
  for (int slot = 1; slot < kSlots && Slot(slot).IsOpen() && !spare.empty(); ++slot) {
    takeBest([&](const GimloPtr& gimlo) {
      const auto carried = [&](const EnchantData* each) { return Carries(*gimlo, each); };
      // Pairs compare by their first number: two wanted enchants with a merit of 1 beat one with a
      // merit of 9.
      return std::pair(std::ranges::count_if(wanted, carried), EnchantMerit(*gimlo));
    });
  }
  return set;
}

}  // namespace

void EquipGimlos(Bot& bot, const std::vector<const EnchantData*>& wanted) {
  const ItemList<GimloInfo> set = ChooseSet(wanted);
  bool inside = false;
  for (int slot = 0; slot < std::ssize(set); ++slot) {
    if (Slot(slot).Gimlo() == set[slot]) continue;
    if (!std::exchange(inside, true)) bot.Visit(sites::kEquip);
    bot.Touch(fmt::format("equip/sets/slot_{}", slot));
    bot.Pick(set[slot]);
    bot.Touch("equip/action");
    bot.Await([&] { return Slot(slot).Gimlo() == set[slot]; });
  }
  if (inside) bot.Leave();
}

}  // namespace game
