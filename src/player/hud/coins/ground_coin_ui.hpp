#pragma once

#include "engine/tween/tween.hpp"
#include "player/hud/ground_ui_entity.hpp"

namespace game {

class ValueAnimText;

/// Sums a burst of coins in a text that fades once they stop coming.
class groundCoinPlusAnim final : public Component {
 public:
  void PlusText(int plus);

  Ref<Label> plusText;

 private:
  int value_ = 0;
  Tween fadeTween_;
};

/// The coins of a run. Those picked up on the surface go straight to the inventory.
class groundCoinUI final : public GroundUIEntity<groundCoinUI> {
 public:
  /// Raised for every gain, on the surface too; a listener may add to the multiplier.
  static inline StaticEvent<float&> OnGetCoinListener;

  void InitSet() override;
  void EnterGround() override;

  /// What is less than a whole coin is carried to the next gain.
  void GetCoin(float value);
  /// The coins of this run or, on the surface, of the last.
  int bagCoinValue() const;

  Ref<ValueAnimText> valueText;
  Ref<game::groundCoinPlusAnim> groundCoinPlusAnim;

 private:
  float valueFraction_ = 0;
};

}  // namespace game
