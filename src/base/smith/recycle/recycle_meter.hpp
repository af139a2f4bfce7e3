#pragma once

#include <array>

#include "core/game.hpp"
#include "core/util/percent_calc.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/routine.hpp"

namespace game {

/// The reward for a full recycle meter.
class recycleGetItem final : public Component {
 public:
  /// The indexes of `percentCalc`, which must give weight to something besides the level.
  enum class Reward { OneHammer, TwoHammers, ThreeHammers, SmithLv, EndOrb };

  Template<Image> itemTemplate;
  PercentCalc percentCalc;

  /// Draws a reward, pays it and shows it.
  void GetItem();

 private:
  Reward Draw();
  void ItemAnim(const Sprite& sprite);
};

/// Counts recycled cases, across visits, and pays a reward for every third.
class recycleMeter final : public Component {
 public:
  static constexpr int MaxMeterValue = 3;

  std::array<Ref<Node>, MaxMeterValue> fillBar;
  Ref<game::recycleGetItem> recycleGetItem;
  AudioClip recycleSound;
  AudioClip createItemSound;
  Event<> OnRewardListener;

  static int& meterValue();

  void InitSet();
  void AddCount();
  /// While the meter stands full, before it pays.
  bool whileAnim() const { return meterValue() >= MaxMeterValue; }

 private:
  Routine PayAfterPause();
  void Pay();
  void ShowValue();
};

}  // namespace game
