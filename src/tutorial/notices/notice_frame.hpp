#pragma once

#include "core/game.hpp"
#include "engine/time/clock.hpp"

namespace game {

class CustomButton;

/// The parts and the steps that the three windows for new finds share. All waits are in real time.
class NoticeFrame {
 public:
  /// A development aid: shows or hides the window at once, to look at its layout.
  void SwitchStats();

  /// Enabled only while the window shows.
  Ref<Canvas> canvas;
  Ref<Image> backPanel;
  Ref<Node> windowRTM;
  Ref<CustomButton> closeButton;

 protected:
  /// Stops the game, covers the screen and lets half a second pass.
  Routine Pause();

  /// Dims the screen and scales the window in.
  Routine Appear();

  /// Offers the close button, waits for it, and scales the window out.
  Routine StayUntilClosed();

  /// Lets the game go on and the next notice start.
  void Release();

 private:
  bool closable_ = false;
  PauseHold pause_;
};

}  // namespace game
