#pragma once

#include <span>
#include <string>

#include "core/data/enchant/enchant_stats.hpp"
#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

/// An entry of the smith's string table.
LocString SmithText(std::string key);

/// Makes the label name these enchants, one to a line, and follow the language.
void ShowEnchants(Label& label, std::span<const EnchantStats> enchants);

}  // namespace game
