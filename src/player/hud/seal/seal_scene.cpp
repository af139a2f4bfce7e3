/*
 * Builds the row of seal ball sockets, each with a tick at the bottom and a ball on top, and hands
 * the balls to the widget that switches them.
 */
#include "core/kit/surfaces.hpp"
#include "player/hud/hud_places.hpp"
#include "player/hud/seal/ground_seal_ball_ui.hpp"
#include "player/hud/widget_scenes.hpp"

namespace game {

using namespace kit;

void BuildSealBalls(Node& uis) {
  constexpr float kPitch = 68;
  Node& pill = Plate(uis, "seal_balls", hud_place::SealBalls(), "ui/pill").GetNode();
  auto& widget = pill.Add<groundSealBallUI>();
  for (int i = 0; i < groundSealBallUI::kBallCount; ++i) {
    // Counting from the middle socket puts the three at -68, 0 and 68.
    Node& socket =
        Plate(pill, "socket", Center((i - 1) * kPitch, 0, 44, 44), "ui/circle", kDarkness)
            .GetNode();
    // A ball still to find covers the tick that its breaking uncovers.
    Picture(socket, "found", Sized(48, 48), "icons/check");
    // The ball is a box of its own so that switching it off also removes its question mark. At 68
    // it is larger than the tick of 48 and hides it.
    widget.balls[i] = Box(socket, "ball", Sized(68, 68));
    widget.ballImages[i] = Picture(*widget.balls[i], "image", Fill(), "items/seal_ball");
    Picture(*widget.balls[i], "to_find", BottomRight(-6, -6, 34, 34), "icons/question");
  }
  widget.ballShakeSound = AudioClip::Load("effects/seal_ball_shake");
}

}  // namespace game
