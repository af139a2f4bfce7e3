/*
 * Derives a totem's level, enchant and texts from its table record and the number of copies in the
 * save. The level is worked out on request from that number and never stored, and the enchant
 * follows from the level. Whether a blessing applies is asked through RunHooks, so this code does
 * not depend on the player's equipment directly. The list's constructor looks up the totems that
 * effects need by label, so a table that lacks one fails on loading and not in play.
 */
#include "core/data/totem/totem_data.hpp"

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/run_hooks.hpp"
#include "core/data/saved_progress.hpp"
#include "core/data/table_fields.hpp"
#include "core/text/text_variables.hpp"

namespace game {

TotemData::TotemData(const DataValue& record)
    : Data(record),
      bonusEnchant(EnchantDataList::Read(record["bonusEnchant"])),
      headSprite(ReadSprite(record["headSprite"])),
      bodySprite(ReadSprite(record["bodySprite"])),
      totemColor(record["totemColor"].ToColor()) {}

int TotemData::CalcLvByCount(int count) {
  // Walks down from the top level to the first border that is reached: 14 copies miss 30 and 15
  // but reach 5, which gives level 1. The stop at 0 means that even a count below the lowest
  // border gives level 0.
  int lv = MaxLv;
  while (lv > 0 && count < LvUpBorder[lv]) --lv;
  return lv;
}

std::optional<EnchantStats> TotemData::CreateEnchantStatsByLv(const TotemData* totem, int lv) {
  // Callers must handle the empty result, which is what a totem with fewer than 5 copies gives.
  if (lv <= 0) return std::nullopt;
  return EnchantStats(totem->bonusEnchant, lv);
}

std::optional<EnchantStats> TotemData::CreateEnchantStatsByCount(const TotemData* totem,
                                                                 int count) {
  return CreateEnchantStatsByLv(totem, CalcLvByCount(count));
}

// Reads the save each time, so a newly gained copy counts at once.
int TotemData::GetCurrentLv() const { return CalcLvByCount(SavedProgress::TotemCount(DataID)); }

const OreBlessData* TotemData::ThisOreBless() const {
  return OreBlessDataList::Entity().GetBless(this);
}

bool TotemData::JudgeApplyOreBless() const {
  const OreBlessData* bless = ThisOreBless();
  // The null test comes first, so the hook is never asked about a missing blessing. Until the
  // player connects the hook it answers false.
  return bless && RunHooks::Current().isBlessActive(bless);
}

LocString TotemData::GetLocString_TotemName(int subSizePercent) const {
  return TableText("TotemNameBase")
      .With("totemName", GetLocString_Name())
      .With("subSize", subSizePercent);
}

std::string TotemData::GetTotemNameWithSubSize(int subSizePer, bool haveLink) const {
  const std::string name = GetLocString_TotemName(subSizePer).Resolve();
  // The link is wrapped around the resolved text, so the name and its smaller suffix form one
  // link.
  return haveLink ? LinkText(DataID, name) : name;
}

LocString TotemData::GetLocString_EffectDetail() const {
  // Level 0 is used just to build a value that can name the enchant; this text does not depend on
  // the level that the player has reached.
  return OwnText("_EffectDetail")
      .With("TargetEnchant", EnchantStats(bonusEnchant, 0).GetLocVar_Enchant(true));
}

// The base class reads the records first, and the lookups below need them. A label that is renamed
// in the table must be renamed here too.
TotemDataList::TotemDataList(const DataValue& table) : DataList(table) {
  const auto named = [&](const std::string& label) {
    const TotemData* totem = Find(label);
    if (!totem) table["list"].Fail("needs the totem " + label);
    return totem;
  };
  // A totem whose effect works through an enchant must give that enchant, which its text names.
  const auto namedWith = [&](const std::string& label, const std::string& enchant) {
    const TotemData* totem = named(label);
    // The `DataID` serves as the index into the raw list, so the error lands on the field of the
    // very record that is wrong.
    table["list"][totem->DataID]["bonusEnchant"].Require(totem->bonusEnchant->DataLabel == enchant,
                                                         "must be " + enchant);
    return totem;
  };
  // Totems found with `namedWith` are tied to one enchant, while those found with `named` may
  // carry any. Changing the bonus enchant of the former in the table alone makes loading fail.
  storageTotem = namedWith("Storage", "GoodStorage");
  criticalTotem = named("Critical");
  masterTotem = namedWith("Master", "Master");
  starTotem = namedWith("Star", "BoostStart");
  digTotem = namedWith("Dig", "DigPowerUp");
  chargeTotem = named("Charge");
  bigTotem = named("Big");
  hungryTotem = named("Hungry");
  powerTotem = named("Power");
  crusherTotem = namedWith("Crusher", "OreCrusher");
  lightTotem = named("Light");
  chainTotem = named("Chain");
  alchemyTotem = named("Alchemy");
  luckyTotem = namedWith("Lucky", "Lucky");
  purifyTotem = named("Purify");
  bombTotem = named("Bomb");
  exProofTotem = named("ExProof");
  pierceTotem = named("Pierce");
  zoomTotem = named("Zoom");
  hawkEyeTotem = named("HawkEye");
  growthTotem = named("Growth");
  storeTotem = named("Store");
  fireTotem = named("Fire");
  shineTotem = named("Shine");
  generateTotem = named("Generate");
}

}  // namespace game
