#pragma once

#include <array>

#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "player/crossing/ground_ui_base.hpp"
#include "state/inventory/general_bag_curse.hpp"

namespace game {

/// The marks that float by the player when the curse level rises or falls.
class curseTextDisplay final : public Component {
 public:
  void PlayAnim(bool up);

  /// The rise mark, then the fall mark.
  std::array<Ref<Node>, 2> tms;

 private:
  std::array<MonoTween, 2> seqs_;
};

/// The ruin's curse: its level, how far the next is, and how much harder it makes the blocks.
class groundCurseUI final : public GroundUIBase {
 public:
  static constexpr int kPipCount = GeneralBagCurse::ExpPerLv - 1;

  void InitSet() override;
  void EnterGround() override;

  void SetDisplay(bool playAnim, bool upCurse);

  Ref<Label> lvText;
  Ref<Label> effectText;
  Sprite meterEmptySprite;
  Sprite meterFillSprite;
  std::array<Ref<Image>, kPipCount> meterImages;
  Ref<game::curseTextDisplay> curseTextDisplay;
  Ref<Node> curseImgTM;
  /// For a gain, then for a loss.
  std::array<AudioClip, 2> curseDropSounds;

 private:
  void AnnounceChange(bool upCurse, bool newLevel);
  void ShakeIcon();

  int displayLv_ = 0;
  MonoTweenComplete lvTextTween_;
  bool playShakeAnim_ = true;
  MonoTweenComplete shakeTween_;
};

}  // namespace game
