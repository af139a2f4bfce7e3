// Enchants that follow what the player picks up.

#include "core/data/totem/totem_data.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/enchants/effect_bases.hpp"
#include "player/enchants/enchant_factory.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/chance.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

// Base for enchants that react to picked up ore. It turns the bag's event into a virtual call, so
// a subclass only overrides OnGetOreEvent.
class OnGetOreBase : public ListeningEffect {
 protected:
  // takeSlot is passed by reference and belongs to the pickup: clearing it keeps the ore from
  // taking a bag slot.
  virtual void OnGetOreEvent(bool& takeSlot) = 0;
  void StartListening() override {
    Listen(groundBagUI::OnGetOreListener, [this](bool& takeSlot) { OnGetOreEvent(takeSlot); });
  }
};

class OreLover : public TimedBoost<OnGetOreBase, Boost::Dig> {
  static constexpr float kSeconds = 5;

  // Each ore sets the time limit again, whether or not the boost is already running.
  void OnGetOreEvent(bool&) override { SetTimeLimitEffect(kSeconds, false); }
};

class GoodStorage : public OnGetOreBase {
  void StartListening() override {
    OnGetOreBase::StartListening();
    const TotemData* totem = TotemDataList::Entity().storageTotem;
    // The totem is checked only when listening starts. Without it, ore alone can be stowed; with
    // it, boxes and ruin coins roll as well.
    if (!TotemDataExt::EffectActive(totem)) return;
    const auto stow = [this, totem](bool& takeSlot) {
      // The totem's text appears only on a successful roll. Ore goes through OnGetOreEvent, which
      // ignores the result, as the totem has no part in it.
      if (TryStow(takeSlot)) totemEffectDisplay::PlayText(totem, false);
    };
    Listen(groundBagUI::OnGetBoxListener, stow);
    Listen(groundBagUI::OnGetRuinCoinListener, stow);
  }

  void OnGetOreEvent(bool& takeSlot) override { TryStow(takeSlot); }

  bool TryStow(bool& takeSlot) const {
    if (!Roll()) return false;
    // Only ever cleared, never set to true, so a failed roll leaves the decision of another
    // listener as it is.
    takeSlot = false;
    ShowEnchantText(true, true);
    // On top of the slot just spared, a bless trigger lowers the bag's item count.
    TryBlessTrigger([] { groundBagUI::Entity().DecreaseItemCount(); });
    return true;
  }
};

class Collector : public OnGetOreBase {
  void OnGetOreEvent(bool&) override { ShowEnchantText(true, false); }
  void AtkDamageEffect(GroundBlockBase&, bool, float& atkMulti) override {
    // Counted afresh at each hit, so ore that leaves the bag stops helping at once. A ratio of
    // 0.02 with 30 ores adds 0.6 to the multiplier.
    atkMulti += Ratio() * static_cast<float>(groundBagUI::Entity().bagOreCount());
  }
};

class Rich : public ListeningEffect {
  void StartListening() override {
    Listen(groundCoinUI::OnGetCoinListener, [this](float& multi) {
      // Adds to the multiplier rather than scaling it, so the order in which listeners run does
      // not matter.
      multi += Ratio() + BlessRatio();
      ShowEnchantText(true, false);
      PlayBlessParticle();
    });
    Listen(DropItemCreator::OnDropRuinCoinCheckRichListener,
           [this](Cell pos, bool) { DropExtraRuinCoins(pos); });
  }

  void DropExtraRuinCoins(Cell pos) const {
    const int percent = BlessedValue();
    // Full hundreds are certain and the rest is a chance: 250 gives 2 coins and a 50% chance of a
    // third, while 40 gives only a 40% chance of one.
    const int count = percent / 100 + (RollPercent(percent % 100) ? 1 : 0);
    for (int i = 0; i < count; ++i) {
      DropItemCreator::DropRuinCoin(pos, false, false);
      Announce();
    }
  }
};

class Speedy : public HalfGaugeEffect {
 public:
  Speedy() : HalfGaugeEffect(Boost::BothSpeeds) {}

  void InitAction(equipInfo& set) override {
    EnchantEffect::InitAction(set);
    Follow(groundBagUI::OnChangeItemCountListener);
    playerGroundInOutChecker::OnPlayerInOutGroundListener.Subscribe(this, [this](bool inGround) {
      // Leaving the ground ends the boost whatever the bag's item count is at that moment.
      if (!inGround) SetEffectActive(false);
    });
  }

  void Equippedd() override {
    EnchantEffect::Equippedd();
    // Equipping shows the announcement only if the boost is already in effect at that point.
    if (effectActive) Announce();
  }
};

}  // namespace

// The classes are local to this file, so an enchant added above can be reached from outside only
// once it is listed here.
std::vector<EffectClass> BagEffects() {
  return {
      EffectClass::Of<OreLover>("OreLover"),   EffectClass::Of<GoodStorage>("GoodStorage"),
      EffectClass::Of<Collector>("Collector"), EffectClass::Of<Rich>("Rich"),
      EffectClass::Of<Speedy>("Speedy"),
  };
}

}  // namespace game
