#pragma once

#include "core/game.hpp"

namespace game {

/// Keeps when fingers last went down, so that a card's button can tell a tap that keeps up a run
/// of quick taps, from a player still stepping through the ground with the eyes elsewhere, from one
/// that comes after a pause to read. A card opens where the arrows are, so a run of taps on them
/// would otherwise close it unread.
class TapRhythm final : public Component {
 public:
  /// Presses closer together than this make a run.
  static constexpr double kRunSeconds = 0.4;

  /// Whether the latest press came in a run after the one before it.
  static bool LatestPressKeptUpARun();

  void OnUpdate() override;
};

}  // namespace game
