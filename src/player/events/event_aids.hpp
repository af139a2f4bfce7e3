#pragma once

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class CustomButton;
class InGroundUis;
class playerArrowInput;

/// What a stage event takes off the screen while it runs.
struct FieldControls {
  Ref<InGroundUis> inGroundUis;
  Ref<game::playerArrowInput> playerArrowInput;
  Ref<Node> currentEquipDisplay;
  Ref<Node> topMenuOb;

  /// Lets go of a held arrow, hides the controls and fades the run's widgets out.
  void TakeAway() const;
  /// Shows the controls again, but not the run's widgets.
  void GiveBack() const { SetShown(true); }

 private:
  void SetShown(bool shown) const;
};

/// Ends at the button's next click.
Routine WaitForClick(Ref<CustomButton> button);

/// Shows a window that rests at scale 0, with a little overshoot.
Tween PopOpen(Node& window, float seconds);
/// Shows a button that rests at a height of 0.
Tween Unfold(Node& button);
/// Shrinks a node away and hides it.
Tween EndCloseAnim(Node& node);

}  // namespace game
