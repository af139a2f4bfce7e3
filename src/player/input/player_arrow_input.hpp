#pragma once

#include <array>

#include "core/game.hpp"
#include "core/util/direction.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class CustomButton;
class playerArrowInputLongPressCheck;

/// Turns the four arrow buttons into one held direction; the first one pressed wins. In front of a
/// building the enter button takes the place of Up.
class playerArrowInput : public Component {
 public:
  /// The opacity of an arrow that can be pressed.
  static constexpr float kArrowAlpha = 0.7f;

  /// Holding started (true) or ended.
  static inline StaticEvent<bool> OnChangeInputStatsListener;

  /// The arrows in `Direction` order, then the enter button.
  std::array<Ref<CustomButton>, 5> buttons;
  Ref<game::playerArrowInputLongPressCheck> playerArrowInputLongPressCheck;

  /// Lets go of the held arrow when no finger is on the screen. Off for presses made by code.
  bool mobileMode = true;

  bool whileInput = false;
  /// Means something only `whileInput`.
  Direction inputDir = Direction::Up;
  /// Counts the presses of the arrows, so that an action can tell which press it belongs to.
  int pressCount = 0;
  /// How long the arrow of the press has been down.
  float HeldSeconds() const;

  CustomButton& upButton() const;
  CustomButton& enterButton() const;

  void InitSet();
  void ButtonDown(Direction dir);
  void ButtonUp(Direction dir);
  /// Releases the held arrow, if there is one.
  void ForceEndInput();

  void ChangeEnterMode(bool enter);
  void EnterButtonSetEnable(bool judge);
  /// Locks every arrow but Down until the player's next move.
  void LimitStartMove();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { ForceEndInput(); }

 private:
  CustomButton& Arrow(Direction dir) const;
  void SetLimitMode(bool limitMode, float animTime);

  float buttonDefaultAlpha_ = 1;
  double pressedAt_ = 0;
  Tween enterButtonTween_;
};

}  // namespace game
