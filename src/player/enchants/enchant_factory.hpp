#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "player/enchants/enchant_effect.hpp"

namespace game {

/// Makes the effect of the class that the record's label names; throws when there is none.
std::unique_ptr<EnchantEffect> CreateEnchantEffect(const EnchantData* data, int lv);

/// An effect class under the name by which the enchant table knows it.
struct EffectClass {
  template <class Effect>
  static EffectClass Of(std::string_view name) {
    return {name, []() -> std::unique_ptr<EnchantEffect> { return std::make_unique<Effect>(); }};
  }

  std::string_view name;
  std::unique_ptr<EnchantEffect> (*make)();
};

// Each file of effects keeps its classes to itself and lists them here.
std::vector<EffectClass> StatEffects();
std::vector<EffectClass> HitEffects();
std::vector<EffectClass> CriticalEffects();
std::vector<EffectClass> EnergyEffects();
std::vector<EffectClass> DropEffects();
std::vector<EffectClass> BagEffects();

}  // namespace game
