// Enchants that act on a critical hit, before the block takes it.

#include "core/data/totem/totem_data.hpp"
#include "engine/base/log.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/enchants/effect_bases.hpp"
#include "player/enchants/enchant_factory.hpp"
#include "player/enchants/torch_setter.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

// Filters hits down to criticals. AtkDamageEffect is final here, so a subclass supplies
// OnCriticalEvent alone and cannot change the damage multiplier.
class OnCriticalEffectBase : public EnchantEffect {
 public:
  void AtkDamageEffect(GroundBlockBase&, bool critical, float&) final {
    if (critical) OnCriticalEvent();
  }

 protected:
  virtual void OnCriticalEvent() = 0;
};

/// Only shows its name.
class CriticalGift : public OnCriticalEffectBase {
  static constexpr int kChance = 5;

  void OnCriticalEvent() override {
    if (!GetPerJudge(kChance, true)) return;
    ShowEnchantText(true, true);
    Log::Info("CreaetGift");
  }
};

// Another critical during the bonus restarts its clock without adding to it; with PlusEffectTime
// at 2, the bonus ends 7 seconds after the last critical.
class CriticalSpeed : public TimedBoost<OnCriticalEffectBase, Boost::Dig> {
  static constexpr float kSeconds = 5;

  void OnCriticalEvent() override { SetTimeLimitEffect(kSeconds, false); }
};

class CriticalTorch : public TorchSetter<OnCriticalEffectBase> {
  void OnCriticalEvent() override { RollForTorch(); }
};

/// Digs a little faster with every critical of a run.
class Master : public OnCriticalEffectBase {
  static constexpr int changeSpeedValue = 1;
  /// The criticals for which the master totem widens the view once.
  static constexpr int PlusSightCount = 20;

  // The crossing is subscribed here and not on equipping, so the count is also cleared when the
  // player leaves the ground with another set in use.
  void InitAction(equipInfo& set) override {
    EnchantEffect::InitAction(set);
    playerGroundInOutChecker::OnPlayerInOutGroundListener.Subscribe(this, &Master::OnCrossing);
  }

  void OnCrossing(bool inGround) {
    inGround_ = inGround;
    if (inGround) return;
    // Takes back exactly what the counted criticals gave and zeroes the count in the same step:
    // after 7 criticals, 7 comes off SpeedDig, and a second leave event would take off 0.
    targetEquipInfo->SpeedDig -= std::exchange(critCount_, 0) * changeSpeedValue;
    AnnounceSwitch(false);
  }

  void OnCriticalEvent() override {
    // The blessed value caps the count: Value 10 with a blessing of 3 stops at 13, and criticals
    // 11 to 13 also play the blessing's particle.
    if (!inGround_ || critCount_ >= BlessedValue()) return;
    ++critCount_;
    targetEquipInfo->SpeedDig += changeSpeedValue;
    WidenView();
    ShowEnchantText(true, true);
    if (critCount_ > Value()) PlayBlessParticle();
  }

  void WidenView() const {
    const TotemData* totem = TotemDataList::Entity().masterTotem;
    const int copies = TotemDataExt::ActiveCount(totem);
    // A totem blessing of 5 widens the view at every 15th critical; the floor of 1 keeps the
    // modulo below from dividing by zero.
    const int step = std::max(1, PlusSightCount - TotemDataExt::BlessValue(totem));
    if (copies == 0 || critCount_ % step != 0) return;
    totemEffectDisplay::PlayText(totem, true);
    playerCameras::Entity().bonusGroundCamSize += copies;
    playerCameras::Entity().SetGroundCamSize(true);
    TotemDataExt::PlayBlessParticles(totem);
  }

  bool inGround_ = false;
  int critCount_ = 0;
};

}  // namespace

std::vector<EffectClass> CriticalEffects() {
  return {
      EffectClass::Of<CriticalGift>("CriticalGift"),
      EffectClass::Of<CriticalSpeed>("CriticalSpeed"),
      EffectClass::Of<CriticalTorch>("CriticalTorch"),
      EffectClass::Of<Master>("Master"),
  };
}

}  // namespace game
