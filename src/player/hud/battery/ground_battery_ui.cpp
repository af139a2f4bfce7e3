/*
 * Runs the energy of a trip: EnterGround sets the battery's size and charge, UseBattery pays for
 * hits, and GetGasOrb refills. When the charge reaches zero, ChangeBattery puts in a full one. Two
 * totems bend the rules: growth enlarges the battery with criticals, and store lets orbs fill
 * beyond its size. After each change of the charge UpdateDisplay redraws the gauge and tells the
 * listeners.
 */
#include "player/hud/battery/ground_battery_ui.hpp"

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "player/hud/bag/get_item_display.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/player_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "player/stats/totem_data_ext.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

/// What the very first battery holds, whatever its size.
constexpr int kFirstBatteryEnergy = 15;
constexpr float kOrbShare = 0.1f;
/// With the store totem, orbs fill this many batteries.
constexpr int kStoreFactor = 2;

bool IsFirstBattery() { return !TutorialManager::TutorialPlayed(TutorialName::UseEnergy); }

}  // namespace

void groundBatteryUI::InitSet() {
  PlayerManager::Entity().OnChangeActionDirListener.Subscribe(this, &groundBatteryUI::StandBehind);
}

void groundBatteryUI::EnterGround() {
  GroundUIBase::EnterGround();
  maxEnergy_ = UpgradeInfo::GetCurrentMaxEnergy() + playerEquipInfo::Current().EnergyPlus;
  // With a size of 60, the first battery still starts at 15, and the one after it holds 60.
  currentEnergy_ = IsFirstBattery() ? kFirstBatteryEnergy : maxEnergy_;
  UpdateDisplay();
  SetBarLookable(true);
  // Fixed for the whole run: a size of 60 makes an orb worth 6, even after growth has enlarged the
  // battery.
  orbValue_ = RoundToInt(maxEnergy_ * kOrbShare);
  if (TotemDataExt::EffectActive(growthTotem)) {
    critGrowthCount_ = 0;
    // Subscribed only while the totem is in effect; ExitGround unsubscribes in any case, so runs
    // do not pile up subscriptions.
    PlayerManager::Entity().OnCriticalListener.Subscribe(this, &groundBatteryUI::OnCriticalEvent);
  }
}

void groundBatteryUI::ExitGround() {
  GroundUIBase::ExitGround();
  SetBarLookable(false);
  currentEnergy_ = 0;
  PlayerManager::Entity().OnCriticalListener.Unsubscribe(this);
}

void groundBatteryUI::UseBattery(int cost) {
  if (!inGround) return;
  // The listeners get the cost by reference, so this must come before the subtraction.
  OnUseEnergyListener.Raise(cost);
  currentEnergy_ -= cost;
  // The shortfall is not carried over: 3 energy less a cost of 5 gives -2, and the new battery
  // starts full.
  if (currentEnergy_ <= 0) ChangeBattery();
  UpdateDisplay();
}

void groundBatteryUI::ChangeBattery() {
  OnChangeBatteryListener.Raise();
  const TotemData* hungryTotem = TotemDataList::Entity().hungryTotem;
  // On a successful roll the hungry totem takes effect and no empty battery is dropped. The
  // recharge below happens either way.
  if (TotemDataExt::RollChance(hungryTotem)) {
    totemEffectDisplay::PlayText(hungryTotem, true);
  } else {
    DropItemCreator::DropEmptyBattery(PlayerManager::Entity().playerPos);
  }
  currentEnergy_ = maxEnergy_;
  SoundManager::PlayOneShot(changeBatterySound);
  TutorialManager::PlayTutorial(TutorialName::UseEnergy, 0.5f);
}

void groundBatteryUI::GetGasOrb() {
  if (!inGround) return;
  getItemDisplay::Entity().GetDisplay(getItemDisplay::GetItemType::Gas);
  // At the limit the orb adds nothing and listeners are not told. Below it the gain is cut off:
  // 118 plus 6 with a limit of 120 gives 120.
  if (const int limit = FillLimit(); currentEnergy_ < limit) {
    const int gain = orbValue_ * playerEquipInfo::Current().EnergyOrbMulti;
    currentEnergy_ = std::min(currentEnergy_ + gain, limit);
    if (currentEnergy_ > maxEnergy_) totemEffectDisplay::PlayText(storeTotem, false);
    // Only the blessing can lift the limit above the store factor, so its particles show just for
    // energy beyond that.
    if (currentEnergy_ > kStoreFactor * maxEnergy_)
      storeTotem->ThisOreBless()->PlayPlayerParticle();
    OnGetEnergyListener.Raise();
  }
  UpdateDisplay();
}

int groundBatteryUI::FillLimit() const {
  if (!TotemDataExt::EffectActive(storeTotem)) return maxEnergy_;
  float factor = kStoreFactor;
  if (storeTotem->JudgeApplyOreBless()) {
    // A blessing value of 0.5 makes the factor 2.5, so a battery of 60 can be filled to 150.
    factor += storeTotem->ThisOreBless()->GetCurrentValueFloatWhenDig();
  }
  return RoundToInt(factor * maxEnergy_);
}

void groundBatteryUI::OnCriticalEvent() {
  const int copies = TotemDataExt::ActiveCount(growthTotem);
  // Two copies with a blessing value of 20 give (100 + 20) * 2 = 240. Each critical adds 2, so the
  // cap is reached after 120 criticals.
  const int cap = (DefaultCritGrowthMax + TotemDataExt::BlessValue(growthTotem)) * copies;
  if (critGrowthCount_ >= cap) return;
  critGrowthCount_ += copies;
  // Only the size grows. The current charge stays, and the added room counts from the next refill.
  maxEnergy_ += copies;
  totemEffectDisplay::PlayText(growthTotem, true);
  if (critGrowthCount_ > DefaultCritGrowthMax * copies)
    TotemDataExt::PlayBlessParticles(growthTotem);
}

void groundBatteryUI::UpdateDisplay() {
  // Measuring the first battery by its own 15 makes it look full at the start. Otherwise at least
  // 1 is used, to avoid a division by zero.
  const int full = IsFirstBattery() ? kFirstBatteryEnergy : std::max(maxEnergy_, 1);
  barFill->SetScale({1, static_cast<float>(currentEnergy_) / full});
  leftEnergyText->SetText(std::to_string(currentEnergy_));
  OnChangeEnergyListener.Raise(currentEnergy_, maxEnergy_);
}

void groundBatteryUI::SetBarLookable(bool lookable) { barOb->SetActive(lookable); }

void groundBatteryUI::StandBehind(Direction facing) {
  // Facing up or down leaves the bar on the side where it was.
  if (!DirectionExt::IsHorizontal(facing)) return;
  const Vec2 position = barOb->Position();
  // Facing right gives x = -0.62. Taking the absolute value first makes repeated calls for the
  // same direction harmless.
  barOb->SetPosition({-DirectionExt::ToV2(facing).x * std::abs(position.x), position.y});
}

}  // namespace game
