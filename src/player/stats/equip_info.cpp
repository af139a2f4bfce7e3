/*
 * Turns the numbers of a set into the result of a hit and passes changes of the set on to its
 * enchant effects. The Calc methods count the equipped totems at each call, so nothing has to be
 * refreshed when energy or critical chance changes. GetAtkDamage rolls the critical before it
 * calls the effects, because they are told the outcome.
 */
#include "player/stats/equip_info.hpp"

#include "core/data/totem/totem_data.hpp"
#include "player/enchants/enchant_effect.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/stats/chance.hpp"
#include "player/stats/player_equip_info.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

constexpr float kMultiSpread = 0.1f;
/// Keeps the product inside an int before it is rounded.
constexpr float kLargestProduct = 1.5e9f;
constexpr int kMaxDamage = 999'999'999;

}  // namespace

equipInfo::equipInfo() = default;
equipInfo::~equipInfo() = default;

int equipInfo::CalcSpeedDig() const {
  const int copies = TotemDataExt::ActiveCount(TotemDataList::Entity().chargeTotem);
  if (copies == 0) return SpeedDig;
  return SpeedDig + copies * playerEquipInfo::Entity().groundBatteryUI->CurrentEnergy();
}

int equipInfo::CalcCriticalMulti() const {
  const int copies = TotemDataExt::ActiveCount(TotemDataList::Entity().criticalTotem);
  // With 150 percent, a critical chance of 5 and two copies this gives 160.
  return std::max(100, CriticalMulti + copies * CriticalPer);
}

AtkDamage equipInfo::GetAtkDamage(GroundBlockBase& block) {
  float multi = static_cast<float>(DamageMulti) / 100;
  const bool critical = RollPercent(CriticalPer);
  for (const auto& effect : enchantsList) effect->AtkDamageEffect(block, critical, multi);
  // The spread is added, not multiplied: 1.0 becomes 0.9 to 1.1, and 3.0 becomes 2.9 to 3.1.
  multi += Random::Float(-kMultiSpread, kMultiSpread);

  auto attack = static_cast<float>(Atk);
  if (critical) attack *= static_cast<float>(CalcCriticalMulti()) / 100;
  // With 1000 attack the multiplier is held to 1.5 million, so the product can be rounded as an
  // int before it is cut to kMaxDamage. An attack of zero skips the division.
  const float product = attack > 0 ? attack * std::min(multi, kLargestProduct / attack) : 0;
  return {std::min(RoundToInt(product), kMaxDamage), multi, critical};
}

void equipInfo::Equipped() {
  for (const auto& effect : enchantsList) effect->Equippedd();
}

void equipInfo::Unequipped() {
  for (const auto& effect : enchantsList) effect->Unequipped();
}

void equipInfo::DestroyEquip() {
  for (const auto& effect : enchantsList) effect->DestroyEquip();
}

}  // namespace game
