#pragma once

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class EnchantData;

/// The sign on a lock or an altar that names the enchant it opens for. Hidden while at rest.
class EnchantDemand final : public Component {
 public:
  /// Lays the sign out around the enchant's name.
  std::function<void(const EnchantData&)> write;

  /// Whether the gimlo set in use has the enchant, at any level.
  static bool IsMet(const EnchantData* enchant);
  /// Floats the enchant's name over the player, as when it acts.
  static void Announce(const EnchantData* enchant);

  /// Shows the sign for two seconds.
  void TargetEnchantTextAnim(const EnchantData* enchant);

 private:
  Tween enchaTextTween_;
};

}  // namespace game
