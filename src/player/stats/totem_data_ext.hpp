#pragma once

namespace game {

class TotemData;

/// What the player's equipment says about a totem. In a scene without a player nothing is equipped.
class TotemDataExt {
 public:
  /// The chance of one copy of a totem that acts by luck, in percent.
  static constexpr int kBaseChance = 20;

  /// How many copies are equipped.
  static int ActiveCount(const TotemData* totem);
  static bool EffectActive(const TotemData* totem) { return ActiveCount(totem) > 0; }
  static bool EffectActive(const TotemData* totem, int& count) {
    return (count = ActiveCount(totem)) > 0;
  }

  /// Rolls once for every copy, with the current set's luck; true if any roll succeeds.
  static bool RollChance(const TotemData* totem);
  /// The value of the totem's blessing; 0 unless that is active.
  static int BlessValue(const TotemData* totem);
  /// Plays the particle of the totem's blessing once for every copy, if that is active.
  static void PlayBlessParticles(const TotemData* totem);
};

}  // namespace game
