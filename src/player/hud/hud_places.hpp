#pragma once

#include "core/kit/place.hpp"

/// Where the field's widgets sit in the safe area. Two places overlap only when one belongs to the
/// normal stage and the other to the ruin.
namespace game::hud_place {

// Down the left edge: what the run has gathered.
inline kit::Place Bag() { return kit::TopLeft(28, 28, 352, 128); }
inline kit::Place Coins() { return kit::TopLeft(28, 184, 256, 88); }
inline kit::Place Keys() { return kit::TopLeft(28, 288, 220, 88); }
inline kit::Place Curse() { return kit::TopLeft(28, 288, 352, 140); }
/// The first tab of the pick-up log; the others hang below it.
inline kit::Place PickUpLog() { return kit::TopLeft(0, 440, 220, 96); }

// Down the middle: where the run has got to.
inline kit::Place Depth() { return kit::Top(36, 28, 352, 128); }
inline kit::Place SealBalls() { return kit::Top(36, 172, 232, 88); }
inline kit::Place Altars() { return kit::Top(36, 172, 232, 88); }
/// Right of the pick-up log, whose column of tabs can reach down past it, and below the map button.
inline kit::Place Announcement() { return kit::Top(110, 520, 780, 180); }

// Down the right edge.
/// The pause board while it is pulled up; let down, it may cover the buttons below.
inline kit::Place PauseBoard() { return kit::TopRight(0, 0, 320, 340); }
inline kit::Place MapButton() { return kit::TopRight(28, 360, 140, 140); }

// By the thumbs, at the default height of the controls.
inline kit::Place ArrowPad() { return kit::Bottom(0, 90, 620, 470); }
inline kit::Place ZoomButton() { return kit::BottomLeft(40, 90, 150, 150); }
inline kit::Place Equipment() { return kit::BottomRight(20, 160, 190, 340); }
inline kit::Place WarpButton() { return kit::BottomLeft(28, 270, 176, 176); }
/// Above the warp button, for what it says while it is pressed.
inline kit::Place WarpText() { return kit::BottomLeft(12, 476, 208, 80); }
inline kit::Place GhostSwap() { return kit::BottomRight(40, 530, 150, 150); }

}  // namespace game::hud_place
