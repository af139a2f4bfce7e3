/*
 * Joins an item's saved enchant, which is just a number and a level, to its table record for names
 * and text variables.
 */
#include "core/data/enchant/enchant_stats.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/text/text_variables.hpp"

namespace game {

EnchantStats::EnchantStats(const EnchantData* data, int level) : id(data->DataID), lv(level) {}

// A default-made enchant has id 0, which is a real record.
const EnchantData* EnchantStats::GetEnchantData() const { return EnchantDataList::Get(id); }

std::string EnchantStats::GetEnchantName(bool underline) const {
  return GetEnchantData()->GetEnchantName(lv, underline, true);
}

std::shared_ptr<EnchantVar> EnchantStats::GetLocVar_Enchant(bool underline) const {
  return std::make_shared<EnchantVar>(id, lv, underline);
}

}  // namespace game
