#pragma once

#include "state/items/item_fwd.hpp"

// How the player ranks gimlos.
namespace game {

class EnchantData;

/// As the main gimlo: its attack, less a little for the batteries that it drains.
float Merit(float attack, int cost);
float Merit(const GimloInfo& gimlo);

/// In a side slot, where only the enchants count.
int EnchantMerit(const GimloInfo& gimlo);

bool Carries(const GimloInfo& gimlo, const EnchantData* enchant);

}  // namespace game
