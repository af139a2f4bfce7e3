#pragma once

#include <string_view>
#include <vector>

#include "core/data/enchant/enchant_stats.hpp"
#include "core/data/ranks.hpp"

// Equipment for a prepared save. After the start, follow these with `playerEquipInfo::SetEquip`.
namespace game {

class OreBlessData;
class TotemData;

/// By the enchant's label, such as "DigPowerUp".
EnchantStats Enchant(std::string_view label, int lv = 1);
const OreBlessData* BlessingOf(std::string_view enchantLabel);

/// Puts a new gimlo into the bag and into the first slot of a set.
void EquipGimlo(int atk, int cost, std::vector<EnchantStats> enchants = {},
                EquipNumber set = EquipNumber::Zero);
/// Fills the totem slots from the first, and empties the rest.
void EquipTotems(const std::vector<const TotemData*>& totems);
/// Equips an ore tree case that holds up to four blessings' ores.
void EquipBlessings(const std::vector<const OreBlessData*>& blessings);

}  // namespace game
