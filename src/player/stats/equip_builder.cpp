/*
 * Works out the numbers and enchants of one equipment set from everything that feeds it.
 * `BuildEquipInfo` starts from the first gimlo and passes one `equipInfo` through the steps: the
 * amulet's meters, the enchants and haniwas, the shop bonuses, the totems, the loss for a
 * shortfall and the lower limits. Most steps add to what they find, but the amulet's meters
 * overwrite, so they come first. Building a set also shows the totem texts and particles.
 */
#include "player/stats/equip_builder.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "player/enchants/enchant_effect.hpp"
#include "player/enchants/enchant_factory.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"
#include "state/inventory/end_orb_shop_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"

namespace game {
namespace {

// What one copy of a totem does.
constexpr int kHungryCost = 30;
constexpr int kBigDamage = 30;
constexpr int kPowerDamage = 60;
constexpr int kPowerPenalty = 30;
/// The big totem acts on a set that costs more than this.
constexpr int kBigCostBorder = 6;
/// However many bomb totems there are.
constexpr int kBombTotemArea = 2;

constexpr float kAtkLossPerShortfall = 0.1f;
// The walk divides its time by speed / 100, so a speed of 0 must not get through. At 5 a step
// takes 0.25 / 0.05 = 5 s.
constexpr int kLowestSpeed = 5;

// Without an enchant the list stays as it is, so callers can pass on an optional result unchecked.
void AddEnchant(equipInfo& set, const std::optional<EnchantStats>& enchant) {
  if (enchant)
    set.enchantsList.push_back(CreateEnchantEffect(enchant->GetEnchantData(), enchant->lv));
}

// Bag and battery are stored as the gain over the default meter, the rest as full values. If a
// meter stands at 130 and its default at 100, the bag gets 30 but a speed gets 130. These are
// assignments, so any bonus added earlier would be lost.
void ApplyAmuletMeters(equipInfo& set, const AmuletInfo::Stats& stats) {
  using Stat = OreAmuletData::AmuletStat;
  const auto& meters = AmuletCreateInfos::Entity().amuletStatsClasses;
  const auto value = [&](Stat stat) {
    // The stat's enum value indexes the meter table and the amulet's own meters alike, so both
    // must keep the order of the enum.
    const auto index = static_cast<size_t>(stat);
    return meters[index].ValueAt(stats.meters[index]);
  };
  const auto gain = [&](Stat stat) {
    const AmuletStatsClass& meter = meters[static_cast<size_t>(stat)];
    return value(stat) - meter.ValueAt(meter.defaultMeter);
  };
  set.BagPlus = gain(Stat::BagSize);
  set.EnergyPlus = gain(Stat::Battery);
  set.SpeedMove = value(Stat::MoveSpeed);
  set.SpeedDig = value(Stat::DigSpeed);
  set.CriticalMulti = value(Stat::CritDamage);
  set.CriticalPer = value(Stat::CritChance);
}

void AddHaniwaStat(equipInfo& set, const HaniwaDataBase& part, int lv) {
  const int value = part.GetStatsValue(lv);
  switch (part.statsType) {
    using enum HaniwaDataBase::HaniwaStatsType;
    case MoveSpeed:
      set.SpeedMove += value;
      break;
    case DigSpeed:
      set.SpeedDig += value;
      break;
    case CriticalPer:
      set.CriticalPer += value;
      break;
    case CriticalDamage:
      set.CriticalMulti += value;
      break;
    case PlayerLight:
      set.LightArea += value;
      break;
    case BombArea:
      set.BombAreaPlus += value;
      break;
    case TorchArae:
      set.TorchAreaPlus += value;
      break;
    case Damage:
      set.DamageMulti += value;
      break;
    case Luck:
      set.PlusPercentChance += value;
      break;
    case Battery:
      set.EnergyPlus += value;
      break;
    case Bag:
      set.BagPlus += value;
      break;
    case Sight:
      set.CamSizePlus += value;
      break;
    case Time:
      set.PlusEffectTime += static_cast<float>(value);
      break;
    case Speed:
      // One value raises both speeds by the full amount; it is not split between them.
      set.SpeedDig += value;
      set.SpeedMove += value;
      break;
  }
}

/// A totem that only an amulet provides brings no enchant.
void AddTotemEnchants(equipInfo& set) {
  for (const auto slot : TotemSetInfo::kSlots) {
    if (const TotemData* totem = TotemSetInfo::GetInfo(slot))
      AddEnchant(set, totem->GetEnchantStats());
  }
}

// Every gimlo of the set brings its enchants, while attack and cost come from the first one alone.
// Empty places are skipped.
void AddGimloEnchants(equipInfo& set, EquipNumber number) {
  for (const GimloPtr& gimlo : CommonData::Entity().equipGimlos[static_cast<size_t>(number)]) {
    if (!gimlo) continue;
    for (const EnchantStats& enchant : gimlo->gimloEnchantStats) AddEnchant(set, enchant);
  }
}

void AddHaniwas(equipInfo& set) {
  for (const auto slot : HaniwaSetInfo::kSlots) {
    const HaniwaPtr haniwa = HaniwaSetInfo::Get(slot);
    if (!haniwa) continue;
    // Head and body each add their own stat, and both are read at the haniwa's summed level. If
    // both have the same stat, it counts twice.
    AddHaniwaStat(set, *haniwa->HeadData(), haniwa->LvSum());
    AddHaniwaStat(set, *haniwa->BodyData(), haniwa->LvSum());
    if (haniwa->hasBEn) AddEnchant(set, haniwa->bEn);
  }
}

void AddEndOrbShop(equipInfo& set) {
  using Stat = endOrbShopInfo::ShopStats;
  const auto bonus = [](Stat stat) {
    return endOrbShopInfo::Entity().GetStatsInfo(stat).GetStatsValue();
  };
  set.Atk += bonus(Stat::Atk);
  set.SpeedMove += bonus(Stat::MoveSpeed);
  set.SpeedDig += bonus(Stat::DigSpeed);
  set.CriticalPer += bonus(Stat::CriticalChance);
  set.CriticalMulti += bonus(Stat::CriticalDamage);
}

/// Announces a totem and returns what its copies add together, blessing included.
int TotemBonus(const TotemData* totem, int perCopy) {
  totemEffectDisplay::PlayText(totem, true);
  TotemDataExt::PlayBlessParticles(totem);
  // The blessing counts once per copy: two copies at 60 with a blessing of 15 give 2 * (60 + 15) =
  // 150. With no active copy the bonus is 0.
  return TotemDataExt::ActiveCount(totem) * (perCopy + TotemDataExt::BlessValue(totem));
}

void ApplyTotems(equipInfo& set) {
  const TotemDataList& totems = TotemDataList::Entity();
  // These two are only announced here; they change no number in this step.
  totemEffectDisplay::PlayText(totems.criticalTotem, true);
  totemEffectDisplay::PlayText(totems.chargeTotem, true);
  // Comes before the big totem, because the raised cost can bring that one into play: a cost of 4
  // with one unblessed hungry totem becomes 34, which is over the border of 6.
  set.Cost += TotemBonus(totems.hungryTotem, kHungryCost);
  if (set.Cost > kBigCostBorder) set.DamageMulti += TotemBonus(totems.bigTotem, kBigDamage);

  set.DamageMulti += TotemBonus(totems.powerTotem, kPowerDamage);
  // Counts copies only, so a blessing raises the damage but not the penalty: two copies take 60
  // from each of the three stats.
  const int penalty = kPowerPenalty * TotemDataExt::ActiveCount(totems.powerTotem);
  set.CriticalMulti -= penalty;
  set.SpeedDig -= penalty;
  set.SpeedMove -= penalty;

  if (TotemDataExt::EffectActive(totems.bombTotem)) {
    totemEffectDisplay::PlayText(totems.bombTotem, false);
    set.BombAreaPlus += kBombTotemArea;
  }
}

// Each missing point takes a tenth of the attack: a shortfall of 3 leaves 0.7, so 50 becomes 35.
// It scales `Atk` alone and leaves the damage bonuses as they are.
void ApplyShortfall(equipInfo& set, int shortfall) {
  if (shortfall <= 0) return;
  const float share = 1 - kAtkLossPerShortfall * static_cast<float>(shortfall);
  set.Atk = RoundToInt(share * static_cast<float>(set.Atk));
}

// Has to run last, since the power totem's penalty can push both speeds below the limit.
void Clamp(equipInfo& set) {
  set.Cost = std::max(set.Cost, 0);
  set.LightArea = std::max(set.LightArea, 0);
  set.SpeedDig = std::max(set.SpeedDig, kLowestSpeed);
  set.SpeedMove = std::max(set.SpeedMove, kLowestSpeed);
}

}  // namespace

// The order is part of the rules: each step finds the numbers as the steps before it left them.
std::unique_ptr<equipInfo> BuildEquipInfo(EquipNumber number) {
  // The first place decides whether there is a set at all. If it is empty the result is null, even
  // with gimlos in the other places, and callers must check for that.
  const GimloPtr first = CommonData::Entity().GetEquipGimlo(number, EquipIndex::Zero);
  if (!first) return nullptr;
  auto built = std::make_unique<equipInfo>();
  equipInfo& set = *built;
  set.Atk = first->Atk;
  set.Cost = first->Cost;
  set.GimloColor = first->GimloColor();

  const AmuletPtr amulet = AmuletSetInfo::EquippedAmuletInfo();
  const AmuletInfo::Stats amuletStats = amulet ? amulet->GetAmuletStats() : AmuletInfo::Stats{};
  // Without an amulet this step is left out, and the later steps add to the starting values of
  // `equipInfo`.
  if (amulet) ApplyAmuletMeters(set, amuletStats);
  AddTotemEnchants(set);
  AddGimloEnchants(set, number);
  AddHaniwas(set);
  if (amulet) AddEnchant(set, amulet->GetEnchantByEffectTile());
  AddEndOrbShop(set);
  // Runs once the list is complete and before the totems, so the effects start on a set that has
  // no totem bonus or penalty in it yet.
  for (const auto& effect : set.enchantsList) effect->InitAction(set);
  ApplyTotems(set);
  ApplyShortfall(set, amuletStats.shortfall);
  Clamp(set);
  return built;
}

}  // namespace game
