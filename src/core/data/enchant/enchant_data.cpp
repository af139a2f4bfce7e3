/*
 * Reads the enchant table, rejects one that the game's fixed numbers and texts could not use, and
 * turns a level into values and rich text. Each record checks its own fields, then the list checks
 * the finished table. An enchant's ore groups are searched later, on request, and kept.
 */
#include "core/data/enchant/enchant_data.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "core/data/table_fields.hpp"

namespace game {
namespace {

// A blessing's text finds the values by their look, which allows three digits.
constexpr int kMaxValue = 999;

// Amulets, tutorials and the developer's presets name these enchants by number.
void RequireNumberedPlaces(const DataValue& records) {
  constexpr std::pair<int, const char*> kLabels[] = {{0, "DigPowerUp"}, {15, "QuickStart"}};
  constexpr std::array kCriticalIDs{7, 8, 30};
  // At least 31 records, checked first so that the lookups below stay inside the list.
  records.Require(records.Size() > kCriticalIDs.back(), "lacks enchants that the game names");
  for (const auto& [id, label] : kLabels) {
    const DataValue field = records[id]["DataLabel"];
    if (field.String() != label) field.Fail(fmt::format("must be {}", label));
  }
  for (const int id : kCriticalIDs) {
    const DataValue field = records[id]["criticalTypeEnchant"];
    field.Require(field.Bool(), "must be true");
  }
}

}  // namespace

EnchantData::EnchantData(const DataValue& record)
    : Data(record),
      iconSprite(ReadSprite(record["iconSprite"])),
      colorGroup(ReadEnum<EnchantColorGroup>(record["colorGroup"])),
      criticalTypeEnchant(record["criticalTypeEnchant"].Bool()),
      MaxLv(record["MaxLv"].IntIn(1, kLevelCount)),
      LvValue(record["LvValue"].List(
          [](const DataValue& value) { return value.IntIn(0, kMaxValue); })) {
  // Exactly three, because the level lookup and the detail text index them without a check.
  record["LvValue"].Require(LvValue.size() == kLevelCount,
                            "needs a value for each of three levels");
}

// Level 0 reads the first value and level 5 the third.
int EnchantData::GetLvValue(int lv) const { return LvValue[std::clamp(lv, 1, kLevelCount) - 1]; }

std::string EnchantData::GetEnchantName(int lv, bool underline, bool link) const {
  std::string name = DataName();
  // An enchant whose MaxLv is 1 shows no mark, even when a totem gives it a higher level.
  if (lv > 0 && MaxLv > 1) name += CommonData::GetLvStr(lv);
  if (underline) {
    name = fmt::format("<u color=#{}>{}</u>", EnchantDataList::GetGroupColor(colorGroup).ToHex(),
                       name);
  }
  name = "<nobr>" + name + "</nobr>";
  return link ? LinkText(DataID, name) : name;
}

LocString EnchantData::GetLocString_EffectDetail(bool focusLvOne) const {
  // Values of 5, 10 and 15 show as (5/10/15); the fade starts after the first slash and ends
  // before the bracket.
  const std::string values =
      fmt::format("<nobr>({}/{}{}/{}{})</nobr>", LvValue[0], focusLvOne ? "<alpha=#66>" : "",
                  LvValue[1], LvValue[2], focusLvOne ? "<alpha=#FF>" : "");
  return TableText(Loc_KeyLabel_EffectDetail()).With("LvInfo", values);
}

const std::vector<const OreGroupData*>& EnchantData::ParentOreGroups() const {
  // Empty also means not yet searched, so an enchant in no group searches again at each call.
  if (parentOreGroups_.empty()) {
    for (const OreGroupData* group : OreGroupDataList::Entity().list) {
      if (std::ranges::count(group->enchantDatas, this) > 0) parentOreGroups_.push_back(group);
    }
  }
  return parentOreGroups_;
}

EnchantDataList::EnchantDataList(const DataValue& table)
    : DataList(table),
      colorGroupColors(ReadByEnum<ColorGroup>(table["colorGroupColors"], &DataValue::ToColor)) {
  // The base has already refused an empty list, so record 0 exists here.
  table["list"][0]["MaxLv"].Require(list[0]->MaxLv == EnchantData::kLevelCount,
                                    "must be 3: amulets fall back on the first enchant");
  RequireNumberedPlaces(table["list"]);
}

Color EnchantDataList::GetGroupColor(ColorGroup group) {
  return Entity().colorGroupColors.at(static_cast<size_t>(group));
}

}  // namespace game
