// Enchants that follow the battery, and the one that starts with the run.

#include "core/data/common/common_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/base/random.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/props/bomb_creator.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/enchants/effect_bases.hpp"
#include "player/enchants/enchant_factory.hpp"
#include "player/enchants/torch_setter.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

class OnChangeBatteryEffectBase : public ListeningEffect {
 protected:
  virtual void OnChangeBatteryEvent() = 0;
  void StartListening() final {
    Listen(groundBatteryUI::OnChangeBatteryListener, [this] { OnChangeBatteryEvent(); });
  }
};

// TorchSetter is laid over the battery base, so each battery change gives one roll for a torch.
class Scout : public TorchSetter<OnChangeBatteryEffectBase> {
  void OnChangeBatteryEvent() override { RollForTorch(); }
};

// Dig and move speed each get the whole blessed value, so 20 means 20 on both. Another battery
// change while the bonus runs restarts the clock and adds nothing.
class QuickStart : public TimedBoost<OnChangeBatteryEffectBase, Boost::BothSpeeds> {
  static constexpr float kSeconds = 4;

  void OnChangeBatteryEvent() override { SetTimeLimitEffect(kSeconds, true); }
};

class BatteryBomb : public OnChangeBatteryEffectBase {
  static constexpr int kArea = 3;
  static constexpr float kFuseSeconds = 1;

  void OnChangeBatteryEvent() override {
    if (!Roll()) return;
    bombCreator::SetBomb(PlayerManager::Entity().playerPos, kArea,
                         CommonData::Entity().emptyBatterySprite, kFuseSeconds, RollBless(),
                         BombTypeForBless::Battery);
    ShowEnchantText(true, true);
  }
};

class Efficiency : public ListeningEffect {
  void StartListening() override {
    Listen(groundBatteryUI::OnUseEnergyListener, [this](int& cost) {
      if (!Roll()) return;
      // cost is a reference, so the 0 goes back to whoever raised the event; a failed roll leaves
      // the number alone.
      cost = 0;
      ShowEnchantText(true, true);
      TryBlessTrigger(DropOrbNearby);
    });
  }

  static void DropOrbNearby() {
    // The axes are drawn separately and both may come out 0, so the drop can land on the player's
    // own cell.
    const int dx = Random::Int(-1, 2);
    const int dy = Random::Int(-1, 2);
    DropItemCreator::DropGasorb(PlayerManager::Entity().playerPos + Cell(dx, dy));
  }
};

// On at half the gauge or less: with a max of 100 the bonus starts at 50 and ends at 51; with a
// max of 5, integer division puts the limit at 2.
class Guts : public HalfGaugeEffect {
 public:
  Guts() : HalfGaugeEffect(Boost::CriticalChance) {}

  void InitAction(equipInfo& set) override {
    EnchantEffect::InitAction(set);
    // Follow comes after targetEquipInfo is set, since its handler writes the bonus through that
    // pointer.
    Follow(groundBatteryUI::OnChangeEnergyListener);
  }
};

class BoostStart : public TimedBoost<EnchantEffect, Boost::Move> {
  static constexpr int kSeconds = 15;
  static constexpr int kSecondsPerStarTotem = 9999;

  void InitAction(equipInfo& set) override {
    EnchantEffect::InitAction(set);
    playerGroundInOutChecker::OnPlayerInOutGroundListener.Subscribe(this, &BoostStart::OnCrossing);
  }

  void OnCrossing(bool inGround) {
    // Completing the timer runs its end callback at once, which takes the move speed back.
    if (!inGround) return EndTimeLimitEffect();
    const TotemData* totem = TotemDataList::Entity().starTotem;
    totemEffectDisplay::PlayText(totem, true);
    // Without a star totem the boost lasts 15 seconds plus PlusEffectTime; one copy makes the 15
    // into 10014, over two and a half hours, so leaving the ground is the likely end of it.
    SetTimeLimitEffect(
        static_cast<float>(kSeconds + kSecondsPerStarTotem * TotemDataExt::ActiveCount(totem)),
        true);
  }
};

}  // namespace

std::vector<EffectClass> EnergyEffects() {
  return {
      EffectClass::Of<Scout>("Scout"),
      EffectClass::Of<QuickStart>("QuickStart"),
      EffectClass::Of<BatteryBomb>("BatteryBomb"),
      EffectClass::Of<Efficiency>("Efficiency"),
      EffectClass::Of<Guts>("Guts"),
      EffectClass::Of<BoostStart>("BoostStart"),
  };
}

}  // namespace game
