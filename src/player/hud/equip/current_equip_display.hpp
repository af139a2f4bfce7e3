#pragma once

#include <array>

#include "core/data/ranks.hpp"
#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

class GimloView;
class gimloCostComponent;
class playerEquipInfo;

/// Shows the one or two equip sets and switches between them. Making a set current is what
/// attaches its enchant effects.
class currentEquipDisplay final : public Component {
 public:
  static constexpr float UNSELECT_SCALE = 0.8f;

  struct SlotInfo {
    Ref<Node> slotOb;
    Ref<GimloView> gimloImage;
    Ref<gimloCostComponent> costImages;
  };

  void InitSet(playerEquipInfo& owner);
  /// Call after the sets have been rebuilt.
  void SetDisplay();
  void SetEquipNumber(EquipNumber number, bool animate);
  void OnClickChange();

  std::array<SlotInfo, kEquipNumberCount> slotInfos;
  AudioClip switchEquipSound;
  /// The blades in the player's hands, which take the current set's colour.
  Ref<SpriteRenderer> gimloSRenderer0;
  Ref<SpriteRenderer> gimloSRenderer1;

 private:
  const SlotInfo& SlotOf(EquipNumber number) const { return slotInfos[static_cast<int>(number)]; }
  void DrawSlot(EquipNumber number, Vec2 position);

  Ref<playerEquipInfo> playerEquipInfo_;
  /// The two slots' places, then their midpoint, where a lone slot stands.
  std::array<Vec2, 3> slotPosList_{};
  MonoTweenComplete gimloChangeTween0_;
  MonoTweenComplete gimloChangeTween1_;
  MonoTweenComplete refusalTween_;
};

}  // namespace game
