/*
 * Turns a stat into text, using its enum name both as the key in the Stats table and as the name
 * of its icon. Renaming an enum value therefore means renaming entries and sprites too.
 */
#include "core/text/data_stats_class.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/common/common_data.hpp"
#include "core/util/enum_method.hpp"

namespace game {
namespace {

constexpr auto kTable = "Stats";

std::string Name(DataStatsClass::Stats stat) {
  return Localize(kTable, std::string(EnumMethod::Name(stat)));
}

}  // namespace

std::string DataStatsClass::GetStatsStr(Stats stat) {
  return fmt::format("<nobr>{}<sprite name={}></nobr>", Name(stat), EnumMethod::Name(stat));
}

std::string DataStatsClass::GetStatsStrFrontIcon(Stats stat) {
  return fmt::format("<nobr><sprite name={}>{}</nobr>", EnumMethod::Name(stat), Name(stat));
}

LocString DataStatsClass::GetLocString_StatsUnit(Stats stat) {
  // Luck looks up the entry Luck_Unit.
  return LocString(kTable, fmt::format("{}_Unit", EnumMethod::Name(stat)));
}

std::string DataStatsClass::GetStatsUnitMini(Stats stat) {
  // BagSize gives an empty string, while DigSpeed gives its full unit.
  return std::ranges::count(MiniNoUnitStatsTypes, stat) > 0 ? std::string() : GetStatsUnit(stat);
}

const IconSheet& DataStatsClass::GetFontSpriteAsset() {
  return CommonData::Entity().statsMarkSpriteAsset;
}

}  // namespace game
