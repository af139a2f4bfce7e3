/*
 * Reads the heads and bodies of haniwa companions and words the bonus that each gives. A part's
 * stat is kept in the companions' own enum and translated to the game-wide stat before its name or
 * unit is looked up. Each finished list is then checked for enough parts and for certain stats.
 */
#include "core/data/haniwa/haniwa_data.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/table_fields.hpp"
#include "core/text/text_variables.hpp"

namespace game {
namespace {

constexpr int kMaxValue = 999;
constexpr int kLeastParts = 12;

// Heads and bodies are checked apart, so each list needs its own 12 parts and its own Time, Luck
// and Sight.
template <class Part>
void RequireEnoughParts(const DataValue& records, const std::vector<const Part*>& parts) {
  using enum HaniwaDataBase::HaniwaStatsType;
  if (std::ssize(parts) < kLeastParts) records.Fail(fmt::format("needs {} parts", kLeastParts));
  // Each of these has a tutorial that the player must be able to reach.
  for (const auto stat : {Time, Luck, Sight}) {
    if (std::ranges::count(parts, stat, &Part::statsType) == 0)
      records.Fail(fmt::format("needs a part that raises {}", EnumMethod::Name(stat)));
  }
}

}  // namespace

// Zero levels per point is accepted; GetStatsValue tests for it before it divides.
HaniwaDataBase::HaniwaDataBase(const DataValue& record)
    : Data(record),
      speedType(ReadEnum<SpeedType>(record["speedType"])),
      statsType(ReadEnum<HaniwaStatsType>(record["statsType"])),
      statsValueStart(record["statsValueStart"].IntIn(0, kMaxValue)),
      lvPerPlusStatsValue(record["lvPerPlusStatsValue"].IntIn(0, kMaxValue)) {}

DataStatsClass::Stats HaniwaDataBase::ConvertHaniwaStatsToDataStats(HaniwaStatsType type) {
  using enum DataStatsClass::Stats;
  // Matched by position: Time is entry 12 and gives Duration. The assertion below catches a
  // missing entry, but not two that are swapped.
  constexpr std::array kStats{MoveSpeed, DigSpeed,   CritChance, CritDamage, LightRange,
                              BombRange, TorchRange, Damage,     Luck,       Battery,
                              BagSize,   Sight,      Duration,   Speed};
  static_assert(kStats.size() == EnumMethod::GetEnumLength<HaniwaStatsType>());
  return kStats[EnumMethod::GetEnumInt(type)];
}

std::string HaniwaDataBase::StatsTypeToStr(HaniwaStatsType type) {
  return DataStatsClass::GetStatsStrFrontIcon(ConvertHaniwaStatsToDataStats(type));
}

std::string HaniwaDataBase::StatsTypeToUnit(HaniwaStatsType type) {
  return DataStatsClass::GetStatsUnitMini(ConvertHaniwaStatsToDataStats(type));
}

float HaniwaDataBase::GetSpeedMulti() const {
  // In the order of SpeedType: HighSlow turns a pace of 1 into 0.5, and HighFast into 1.5.
  constexpr std::array kMultis{-0.5f, -0.3f, -0.1f, 0.f, 0.1f, 0.3f, 0.5f};
  return kMultis[static_cast<size_t>(speedType)];
}

// A start of 10 with 5 levels per point shows +12 at level 12, as 12 / 5 counts as 2.
std::string HaniwaDataBase::GetDisplayStatsStr(int lv) const {
  return fmt::format("{} +{}{}", GetStatsTypeStr(), GetStatsValue(lv), GetStatsTypeUnit());
}

LocString HaniwaDataBase::GetLocString_StatDisplay(int lv) const {
  // Name, value and unit go in as variables, so the translated text decides their order.
  const auto stat = ConvertHaniwaStatsToDataStats(statsType);
  return TableText("StatDisplayBase")
      .With("StatName", std::make_shared<StatFrontIconVar>(stat))
      .With("Value", GetStatsValue(lv))
      .With("Unit", std::make_shared<StatUnitMiniVar>(stat));
}

HaniwaHeadData::HaniwaHeadData(const DataValue& record)
    : HaniwaDataBase(record),
      skinSprite(ReadSprite(record["skinSprite"])),
      iconSprite(ReadSprite(record["iconSprite"])) {}

HaniwaBodyData::HaniwaBodyData(const DataValue& record)
    : HaniwaDataBase(record), sprite(ReadSprite(record["sprite"])) {}

HaniwaHeadDataList::HaniwaHeadDataList(const DataValue& table) : DataList(table) {
  RequireEnoughParts(table["list"], list);
}

HaniwaBodyDataList::HaniwaBodyDataList(const DataValue& table) : DataList(table) {
  RequireEnoughParts(table["list"], list);
}

}  // namespace game
