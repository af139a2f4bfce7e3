// Enchants that change a set's numbers once, while it is built.

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "ground/props/bomb_creator.hpp"
#include "player/enchants/effect_bases.hpp"
#include "player/enchants/enchant_factory.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

// ChangeStats runs once, from InitAction, and has no counterpart that takes the numbers back. A
// blessing is read at that moment, so one that grows later does not raise the numbers of a set
// already built.
class StatsChangeEffectBase : public ListeningEffect {
 public:
  void InitAction(equipInfo& set) final {
    EnchantEffect::InitAction(set);
    ChangeStats(set);
  }
  void Equippedd() final {
    // The base call comes first, so currentEquip and the listeners are in place before the
    // announcement.
    ListeningEffect::Equippedd();
    Announce();
  }

 protected:
  virtual void ChangeStats(equipInfo& set) const = 0;
  void StartListening() override {}
};

enum class Blessed : bool { No, Yes };

/// Adds its value to one number, and its blessing too where the stat takes one.
template <int equipInfo::* kStat, Blessed kBlessed>
class Raise : public StatsChangeEffectBase {
  // kStat is a pointer to the member to raise, fixed at compile time, so one body serves the
  // aliases below.
  void ChangeStats(equipInfo& set) const override {
    set.*kStat += kBlessed == Blessed::Yes ? BlessedValue() : Value();
  }
};

using MoveSpeedUp = Raise<&equipInfo::SpeedMove, Blessed::Yes>;
using DigSpeedUp = Raise<&equipInfo::SpeedDig, Blessed::Yes>;
using LightAreaUp = Raise<&equipInfo::LightArea, Blessed::No>;
using TorchUp = Raise<&equipInfo::TorchAreaPlus, Blessed::No>;
using CriticalChanceUp = Raise<&equipInfo::CriticalPer, Blessed::Yes>;
using CriticalDamageUp = Raise<&equipInfo::CriticalMulti, Blessed::Yes>;

class Bomber : public Raise<&equipInfo::BombAreaPlus, Blessed::No> {
  // Replaces the empty default, so the name floats up when the larger area is used and not only on
  // equipping.
  void StartListening() override {
    Listen(bombCreator::OnUseBombAreaPlus, [this] { ShowEnchantText(true, true); });
  }
};

/// Announces the totem and returns how many copies are equipped.
int UseTotem(const TotemData* totem) {
  totemEffectDisplay::PlayText(totem, true);
  return TotemDataExt::ActiveCount(totem);
}

class DigPowerUp : public StatsChangeEffectBase {
  void ChangeStats(equipInfo& set) const override {
    set.Atk += BlessedValue();
    // The halving comes first, in integers: Value 5 with 2 copies gives 2 * (5 / 2) = 4, not 5.
    // The blessing goes to Atk alone.
    set.DamageMulti += UseTotem(TotemDataList::Entity().digTotem) * (Value() / 2);
  }
};

class CostDown : public StatsChangeEffectBase {
  void ChangeStats(equipInfo& set) const override { set.Cost -= Value(); }
};

class OverHeat : public StatsChangeEffectBase {
  void ChangeStats(equipInfo& set) const override {
    set.Cost += 1;
    set.SpeedDig += BlessedValue();
  }
  // The dig speed is fixed when the set is built, while this share is worked out at each hit and
  // so follows the blessing's present state: Value 30 with a blessing of 10 adds 0.4.
  void AtkDamageEffect(GroundBlockBase&, bool, float& atkMulti) override {
    atkMulti += Ratio() + BlessRatio();
  }
};

class Explorer : public StatsChangeEffectBase {
  // Value is the whole multiplier, so only the part above 1 is added: 3 turns a multiplier of 1
  // into 3, and 1 changes nothing.
  void ChangeStats(equipInfo& set) const override { set.EnergyOrbMulti += Value() - 1; }
  void StartListening() override {
    Listen(groundBatteryUI::OnGetEnergyListener, [this] { ShowEnchantText(true, true); });
  }
};

class Lucky : public StatsChangeEffectBase {
  void ChangeStats(equipInfo& set) const override {
    // PlusPercentChance is the luck that GetPerJudge adds to rolls. With Value 5 and two lucky
    // totems, luck gains 5 and critical chance 10.
    set.PlusPercentChance += Value();
    set.CriticalPer += UseTotem(TotemDataList::Entity().luckyTotem) * Value();
  }
};

class Timer : public StatsChangeEffectBase {
  void ChangeStats(equipInfo& set) const override {
    // SetTimeLimitEffect reads PlusEffectTime when a timer starts, so the order in which the set's
    // enchants are built does not matter to it.
    set.PlusEffectTime += static_cast<float>(Value());
    if (JudgeApplyOreBless()) set.PlusEffectTime += ThisOreBless()->GetCurrentValueFloatWhenDig();
  }
};

}  // namespace

std::vector<EffectClass> StatEffects() {
  return {
      EffectClass::Of<DigPowerUp>("DigPowerUp"),
      EffectClass::Of<MoveSpeedUp>("MoveSpeedUp"),
      EffectClass::Of<DigSpeedUp>("DigSpeedUp"),
      EffectClass::Of<LightAreaUp>("LightAreaUp"),
      EffectClass::Of<TorchUp>("TorchUp"),
      EffectClass::Of<Bomber>("Bomber"),
      EffectClass::Of<CostDown>("CostDown"),
      EffectClass::Of<OverHeat>("OverHeat"),
      EffectClass::Of<CriticalChanceUp>("CriticalChanceUp"),
      EffectClass::Of<CriticalDamageUp>("CriticalDamageUp"),
      EffectClass::Of<Explorer>("Explorer"),
      EffectClass::Of<Lucky>("Lucky"),
      EffectClass::Of<Timer>("Timer"),
  };
}

}  // namespace game
