// Enchants that look at the block being hit.

#include "core/data/totem/totem_data.hpp"
#include "ground/blocks/block_heal_block.hpp"
#include "ground/blocks/block_normal.hpp"
#include "player/enchants/effect_bases.hpp"
#include "player/enchants/enchant_factory.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

// The cast comes first because the attachment is a matter of normal blocks; a normal block without
// ore fails the second test.
bool IsOreBlock(const GroundBlockBase& block) {
  return dynamic_cast<const block_normal*>(&block) &&
         block_normal::GetInfoAttachment(block.blockInfo()) == Attachment::Ore;
}

/// Shows its name when the player turns to its kind of block, and not at every hit.
class OreCrusher : public EnchantEffect {
  enum class LastHitBlock { Ore, HealBlock, Other };

  static LastHitBlock KindOf(const GroundBlockBase& block) {
    if (IsOreBlock(block)) return LastHitBlock::Ore;
    // A heal block counts only while the crusher totem is active; otherwise it falls under Other
    // and gets no bonus.
    const bool crushable = dynamic_cast<const block_healBlock*>(&block) &&
                           TotemDataExt::EffectActive(TotemDataList::Entity().crusherTotem);
    return crushable ? LastHitBlock::HealBlock : LastHitBlock::Other;
  }

  void AtkDamageEffect(GroundBlockBase& block, bool, float& atkMulti) override {
    const LastHitBlock kind = KindOf(block);
    // The kind is stored before the early return, so hitting anything else resets it: ore, ore,
    // plain, ore announces at the first and the fourth hit.
    const bool changed = std::exchange(lastHitBlock_, kind) != kind;
    if (kind == LastHitBlock::Other) return;
    // Value 50 with a blessing of 20 adds 0.7 on ore but 0.5 on a heal block, which the blessing
    // does not reach.
    atkMulti += Ratio() + (kind == LastHitBlock::Ore ? BlessRatio() : 0);
    if (!changed) return;
    Announce();
    if (kind == LastHitBlock::HealBlock)
      totemEffectDisplay::PlayText(TotemDataList::Entity().crusherTotem, false);
  }

  LastHitBlock lastHitBlock_ = LastHitBlock::Other;
};

class OreCritical : public EnchantEffect {
  void AtkDamageEffect(GroundBlockBase& block, bool critical, float& atkMulti) override {
    if (!critical || !IsOreBlock(block)) return;
    atkMulti += Ratio();
    ShowEnchantText(true, true);
  }
};

class Miner : public EnchantEffect {
  /// The same at every level.
  static constexpr int kSpeedBonus = 100;

  void AtkDamageEffect(GroundBlockBase& block, bool, float&) override {
    // Acts only when the block changes between ore and not ore: ore, ore, plain adds 100, does
    // nothing, then takes 100 back. Between hits the speed stays as the last block left it.
    if (IsOreBlock(block) == effectActive_) return;
    effectActive_ = !effectActive_;
    ApplyBoost(*targetEquipInfo, Boost::Dig, kSpeedBonus, effectActive_);
  }

  bool effectActive_ = false;
};

}  // namespace

std::vector<EffectClass> HitEffects() {
  return {
      EffectClass::Of<OreCrusher>("OreCrusher"),
      EffectClass::Of<OreCritical>("OreCritical"),
      EffectClass::Of<Miner>("Miner"),
  };
}

}  // namespace game
