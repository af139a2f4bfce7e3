// Enchants that act when a block gives something up.

#include "core/data/ore/ore_data.hpp"
#include "ground/blocks/block_crate.hpp"
#include "ground/blocks/block_normal.hpp"
#include "ground/blocks/block_treasure_box.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/props/bomb_creator.hpp"
#include "player/enchants/effect_bases.hpp"
#include "player/enchants/enchant_factory.hpp"

namespace game {
namespace {

// Turns the drop event into one virtual call. StartListening is final, so a subclass only decides
// what a drop does; ListeningEffect ends the subscription when the set stops being the current
// one.
class OnDropOreEffectBase : public ListeningEffect {
 protected:
  virtual void OnDropOreEvent(const OreData* ore, Cell pos, bool byGimlo) = 0;
  void StartListening() final {
    Listen(block_normal::OnDropOreListener, [this](const OreData* ore, Cell pos, bool byGimlo) {
      OnDropOreEvent(ore, pos, byGimlo);
    });
  }
};

// One roll gives a second ore of the same kind in the same cell; the blessing is tried only after
// that roll succeeds.
class LuckyOre : public OnDropOreEffectBase {
  void OnDropOreEvent(const OreData* ore, Cell pos, bool) override {
    if (!Roll()) return;
    DropItemCreator::DropOre(pos, ore);
    ShowEnchantText(true, true);
    TryBlessTrigger([&] { DropItemCreator::DropOre(pos, ore); });
  }
};

class UnstableOre : public OnDropOreEffectBase {
  static constexpr int kArea = 1;
  static constexpr float kFuseSeconds = 0.4f;

  void OnDropOreEvent(const OreData* ore, Cell pos, bool byGimlo) override {
    // byGimlo is tested before the roll, and the blessing is rolled only once a bomb is due.
    if (!byGimlo || !Roll()) return;
    bombCreator::SetBomb(pos, kArea, ore->oreSprite, kFuseSeconds, RollBless(),
                         BombTypeForBless::Ore);
    ShowEnchantText(true, true);
  }
};

class EnergizedOre : public OnDropOreEffectBase {
  void OnDropOreEvent(const OreData*, Cell pos, bool) override {
    // There is no roll: Value is the count, so 3 drops three for each ore. The name is shown
    // without override, so a quick series of drops leaves a floating one alone.
    for (int i = 0; i < Value(); ++i) DropItemCreator::DropGasorb(pos);
    ShowEnchantText(true, false);
  }
};

class LockPick : public ListeningEffect {
  void StartListening() override {
    // The handler answers through useKey, a reference. A failed roll leaves it as it came, so a
    // false set by another listener stands.
    Listen(block_treasureBox::OnUseKeyListener, [this](bool& useKey, Cell pos) {
      if (!Roll()) return;
      ShowEnchantText(true, true);
      useKey = false;
      TryBlessTrigger([pos] { DropItemCreator::DropBox(pos, BoxRank::Gold); });
    });
  }
};

class CrateBomb : public ListeningEffect {
  static constexpr int kArea = 2;

  void StartListening() override {
    Listen(block_crate::OnDestroyCrateListener, [this](Cell pos, bool byGimlo) {
      if (!byGimlo || !Roll()) return;
      const bool fuses = RollBless();
      ShowEnchantText(true, true);
      bombCreator::SetBomb(pos, kArea, {}, 0, fuses, BombTypeForBless::Crate);
    });
  }
};

/// Does nothing.
class ItemMaster : public EnchantEffect {};

}  // namespace

// The strings are lookup keys that CreateEnchantEffect compares with the record's DataLabel.
// ItemMaster is listed although it does nothing, because a label without a class throws.
std::vector<EffectClass> DropEffects() {
  return {
      EffectClass::Of<LuckyOre>("LuckyOre"),         EffectClass::Of<UnstableOre>("UnstableOre"),
      EffectClass::Of<EnergizedOre>("EnergizedOre"), EffectClass::Of<LockPick>("LockPick"),
      EffectClass::Of<CrateBomb>("CrateBomb"),       EffectClass::Of<ItemMaster>("ItemMaster"),
  };
}

}  // namespace game
