#pragma once

#include <array>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"
#include "state/items/item_fwd.hpp"

namespace engine {
class Animator;
}

namespace game {

class completeCreateMenu;
class gimloCostComponent;
class GimloView;
class infoFavComponent;

/// The card of a new gimlo. Its animator calls `StartStarAnim`, waits for the trigger
/// "EndStarAnim", fades the texts in and calls `EndAnim`.
class gimloCreateInfo final : public Component {
 public:
  Ref<game::completeCreateMenu> completeCreateMenu;
  Ref<Animator> animator;
  Ref<GimloView> gimloImage;
  std::array<Ref<Node>, 5> stars;
  Ref<Label> atkText;
  Ref<Label> enchantText;
  Ref<game::gimloCostComponent> gimloCostComponent;
  AudioClip starSound;
  AudioClip detailSound;
  Ref<infoFavComponent> favButton;

  void OpenInfo(GimloPtr gimlo);
  void CloseInfo();
  void StartStarAnim();
  void EndAnim();

 private:
  void SetAnimatorSpeed();
  Routine ShowStars();

  GimloPtr gimloInfo_;
};

}  // namespace game
