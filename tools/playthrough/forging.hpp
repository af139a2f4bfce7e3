#pragma once

#include "bot.hpp"

namespace game {

class EnchantData;
class OreData;

/// Goes to the smith if a case and the ores in the bag promise a clearly better gimlo.
void ForgeBetterGimlo(Bot& bot);

/// Forges a small gimlo from ores that may roll the enchant. False when the means are lacking.
bool ForgeForEnchant(Bot& bot, const EnchantData* enchant);

bool MayRoll(const OreData& ore, const EnchantData* enchant);

/// What the next gimlo is likely to cost.
int SmithMoney();

}  // namespace game
