#pragma once

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"

namespace game {

class CustomButton;

/// Draws the card that stands in for an ad.
class AdCardView : public Component {
 public:
  Ref<Node> card;
  Ref<Image> timeBar;
  /// Says whether watching to the end earns anything.
  Ref<Label> note;
  Ref<CustomButton> skipButton;

  void OnCreate() override;
  void OnUpdate() override;
};

/// Tells the player for a moment what became of a share.
class ShareToast : public Component {
 public:
  Ref<CanvasGroup> group;
  Ref<Label> message;

  void OnFirstFrame() override;

 private:
  void Show(const char* entry);

  MonoTween fade_;
};

}  // namespace game
