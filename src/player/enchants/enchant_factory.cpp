/*
 * Finds the class listed under a record's label, searching the six families in order, and makes
 * its effect.
 */
#include "player/enchants/enchant_factory.hpp"

#include <stdexcept>

#include "core/data/enchant/enchant_data.hpp"

namespace game {

std::unique_ptr<EnchantEffect> CreateEnchantEffect(const EnchantData* data, int lv) {
  for (const auto family :
       {StatEffects, HitEffects, CriticalEffects, EnergyEffects, DropEffects, BagEffects}) {
    for (const EffectClass& effectClass : family()) {
      if (effectClass.name != data->DataLabel) continue;
      // targetEquipInfo is still null in the result, so InitAction must run before the effect
      // rolls or starts a timed change.
      std::unique_ptr<EnchantEffect> effect = effectClass.make();
      effect->enchantData = data;
      effect->lv = lv;
      return effect;
    }
  }
  throw std::invalid_argument("No effect is known for the enchant " + data->DataLabel);
}

}  // namespace game
