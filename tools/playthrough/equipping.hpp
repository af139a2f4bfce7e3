#pragma once

#include "bot.hpp"

namespace game {

class EnchantData;

/// Puts the best gimlo in the main slot and the best enchanted ones beside it. The carriers of
/// `wanted` enchants come before those, as far as the slots go.
void EquipGimlos(Bot& bot, const std::vector<const EnchantData*>& wanted = {});

}  // namespace game
