#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

class TotemData;

/// The meter of a totem's copies towards its next level. It only shows: the copies, and the ruin
/// coins for any surplus, are credited before it plays.
class totemLvAnim final : public Component {
 public:
  struct BarFill {
    int bars = 0;
    int filled = 0;

    bool operator==(const BarFill&) const = default;
  };

  Ref<Image> lvIcon;
  /// Lands on `lvIcon` at a level-up.
  Ref<Image> lvIconAnimImg;
  Ref<CanvasGroup> enchaCanvasGroup;
  /// Its variable "Value" is the totem's enchant.
  Ref<Label> enchantLocStrEvent;
  Ref<Node> lvMeterParent;
  /// Makes bar `index` of `count` and returns its fill.
  std::function<Node&(Node& meter, int index, int count)> barTemplate;
  Ref<Node> ruinCoinParent;
  Template<Node> ruinCoinTemplate;
  AudioClip getSound;
  AudioClip lvUpSound;
  AudioClip updateEnchantSound;
  AudioClip getRuinCoinSound;

  /// The meter for so many copies; full at the highest level.
  static BarFill GetBarFillNum(int count);

  /// Shows the meter as it was before the last `count` copies.
  void SetLooks(const TotemData* totem, int count);
  /// Clears away the ruin coins of the result before.
  void SetAcive() { ruinCoinParent->DestroyChildren(); }
  /// Plays the last `count` copies, one by one.
  Routine LvAnim(const TotemData* totem, int count);

 private:
  void CreateDisplay(const TotemData* totem, int count);
  void ShowEnchant(const TotemData* totem, int level);
  Routine LevelUp(const TotemData* totem, int count);
  void ScatterRuinCoins();

  std::vector<Ref<Node>> fills_;
};

}  // namespace game
