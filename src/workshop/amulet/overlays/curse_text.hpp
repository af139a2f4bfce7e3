#pragma once

#include <array>

#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "workshop/amulet/overlays/stage_display.hpp"

namespace game::AmuletMenu {

class effectBonusText;
class setOreMenu;

/// The skulls of a cursed amulet, one for each effect tile. Once all three have power it purifies
/// the amulet for good.
class curseText final : public StageDisplayClass {
 public:
  Ref<CanvasGroup> cGroup;
  std::array<Ref<Image>, AmuletInfo::kMaxEffectTiles> imgs;
  Sprite curseSprite;
  Sprite holySprite;
  AudioClip skullAppearSound;
  AudioClip curseSound;
  AudioClip purifySound;
  /// Plays by itself when shown: the curse rises, and is driven out after `kSkullSeconds`.
  Ref<Node> curseAnimOb;
  Ref<AmuletMenu::effectBonusText> effectBonusText;
  Ref<AmuletMenu::setOreMenu> setOreMenu;

  static constexpr float kSkullSeconds = 1.85f;
  static constexpr float kAfterglowSeconds = 1.3f;

  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;

 private:
  void ShowSkull(size_t index, bool covered, bool powered, bool mayPulse);
  Routine PurifyAnim();

  std::array<MonoTweenComplete, AmuletInfo::kMaxEffectTiles> curseTweens_;
  RoutineHandle purifying_;
};

}  // namespace game::AmuletMenu
