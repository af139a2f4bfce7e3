/*
 * Computes what an ore's blessing is worth at a level and rolls it as a chance. A record points at
 * either an enchant or a totem, chosen by its DataID, and saved progress supplies the level and
 * the full-set state. The list turns those links around, so a blessing can be found from its
 * target; its constructor needs the enchant, totem and ore lists.
 */
#include "core/data/bless/ore_bless_data.hpp"

#include <cmath>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/run_hooks.hpp"
#include "core/data/saved_progress.hpp"
#include "core/data/table_fields.hpp"
#include "core/data/totem/totem_data.hpp"

namespace game {
namespace {

constexpr float kFullSetMulti = 1.5f;
// The master totem's blessing is taken from this many stacks, and must leave at least one.
constexpr float kMasterTotemStacks = 20;

// The texts put a "+" before every value.
float ReadStep(const DataValue& field) {
  const float value = field.Float();
  field.Require(value >= 0, "must be 0 or more");
  return value;
}

}  // namespace

OreBlessData::OreBlessData(const DataValue& record)
    : Data(record),
      valuePlusInterval(record["valuePlusInterval"].IntIn(0, MaxLv)),
      acceptFloatValue(record["acceptFloatValue"].Bool()),
      shortTextType(ReadEnum<ShortTextType>(record["shortTextType"])),
      shortTextNeedPlusMark(record.BoolOr("shortTextNeedPlusMark", false)),
      detailTextType(ReadEnum<DetailTextType>(record["detailTextType"])),
      detailText_backNum_minus(record.BoolOr("detailText_backNum_minus", false)) {
  baseValue = ReadStep(record["baseValue"]);
  plusValue = ReadStep(record["plusValue"]);
  // DataID comes from the base class, which is built first, so it can already decide here which of
  // the two targets to read. The other pointer stays null.
  if (TargetIsEnchant()) {
    enchantData = EnchantDataList::Read(record["enchantData"]);
  } else {
    totemData = TotemDataList::Read(record["totemData"]);
  }
  if (shortTextType == ShortTextType::StatsUp)
    shortTextStats = ReadEnum<DataStatsClass::Stats>(record["shortTextStats"]);
  if (detailTextType == DetailTextType::BackNum)
    detailText_backNum_targetStr = record["detailText_backNum_targetStr"].String();
}

const OreData* OreBlessData::oreData() const { return OreDataList::Get(DataID); }

bool OreBlessData::TargetIsEnchant() const { return DataID < OreData::kFirstRuinID; }

bool OreBlessData::TargetIsUnlocked() const {
  return TargetIsEnchant() ? SavedProgress::HasUsedEnchant(enchantData->DataID)
                           : SavedProgress::TotemCount(totemData->DataID) > 0;
}

int OreBlessData::CurrentLv() const { return SavedProgress::BlessLv(DataID); }

int OreBlessData::BlessLvSum() {
  int sum = 0;
  for (const OreBlessData* bless : OreBlessDataList::Entity().Real()) sum += bless->CurrentLv();
  return sum;
}

float OreBlessData::GetValue(int lv, bool applyFullSetBonus) const {
  // An interval of 0 means the value never grows, and the test also prevents a division by zero.
  // With base 5, plus 2 and interval 10, level 25 makes 2 steps and the value 9.
  const int steps = valuePlusInterval == 0 ? 0 : std::min(lv, MaxLv) / valuePlusInterval;
  const float value = baseValue + plusValue * static_cast<float>(steps);
  if (!applyFullSetBonus) return value;
  // Rounds down after the bonus: 9 becomes 13.5 when decimals are accepted, else 13. Without the
  // bonus the value is returned unrounded.
  return acceptFloatValue ? std::floor(value * kFullSetMulti * 10) / 10
                          : std::floor(value * kFullSetMulti);
}

bool OreBlessData::IsFullSetOreTreeCase() { return SavedProgress::IsFullSetOreTreeCaseEquipped(); }

bool OreBlessData::JudgeBlessPercent(bool addLuckyEffect) const {
  const int luck = addLuckyEffect ? RunHooks::Current().plusPercentChance() : 0;
  // The value loses its fraction before luck is added. With 30.5 and a luck of 5, a roll of 35
  // succeeds and 36 fails; a total of 0 never succeeds.
  return Random::Int(1, 101) <= GetCurrentValueIntWhenDig() + luck;
}

void OreBlessData::TryFireTriggerEffect(const std::function<void()>& action) const {
  // Luck is left out of this roll. The action must hold a callable, since calling an empty
  // std::function throws.
  if (!JudgeBlessPercent(false)) return;
  PlayPlayerParticle();
  action();
}

void OreBlessData::PlayPlayerParticle() const { RunHooks::Current().playBlessParticle(this); }

OreBlessDataList::OreBlessDataList(const DataValue& table)
    : OreIndexedList(table),
      blessListOfEncha_(EnchantDataList::Entity().list.size()),
      blessListOfTotem_(TotemDataList::Entity().list.size()) {
  OreDataList::Entity().RequireParallel(table);
  for (const OreBlessData* bless : Real()) {
    const DataValue record = table["list"][bless->DataID];
    const bool onEnchant = bless->TargetIsEnchant();
    auto& slot = onEnchant ? blessListOfEncha_[bless->enchantData->DataID]
                           : blessListOfTotem_[bless->totemData->DataID];
    // Tested before the slot is filled: a second blessing for the same target would otherwise
    // silently replace the first.
    record[onEnchant ? "enchantData" : "totemData"].Require(!slot, "has a blessing already");
    slot = bless;
    if (bless->totemData == TotemDataList::Entity().masterTotem) {
      // No step is negative, so the value at the top level with the bonus covers the lower levels
      // too.
      record["plusValue"].Require(bless->GetValue(OreBlessData::MaxLv, true) < kMasterTotemStacks,
                                  "lets the master totem's blessing reach 20");
    }
  }
}

const OreBlessData* OreBlessDataList::GetBless(const EnchantData* enchantData) const {
  // The target must not be null. Its DataID is a valid index because the vector was sized from the
  // enchant list.
  return blessListOfEncha_[enchantData->DataID];
}

const OreBlessData* OreBlessDataList::GetBless(const TotemData* totemData) const {
  return blessListOfTotem_[totemData->DataID];
}

}  // namespace game
