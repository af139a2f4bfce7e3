#pragma once

#include <vector>

#include "state/items/item_fwd.hpp"

namespace game {

// The coin smith swaps a haniwa's bonus enchant for another of the same ore groups. All of these
// take a haniwa that has a bonus enchant.

class EnchantData;
class OreGroupData;

/// The price in ruin coins; it doubles with each change made to the haniwa, up to a ceiling.
int CalcRequiredCoin(const HaniwaInfo& haniwa);

const std::vector<const OreGroupData*>& GetTargetGroups(const HaniwaInfo& haniwa);

/// The other enchants of those groups that the player has used; without any, the present one.
std::vector<const EnchantData*> GetTargetEnchants(const HaniwaInfo& haniwa);

/// Pays and stores the new enchant in one step. False, with nothing changed, when the player
/// cannot pay.
bool RerollBonusEnchant(HaniwaInfo& haniwa);

}  // namespace game
