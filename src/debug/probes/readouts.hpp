#pragma once

#include "core/game.hpp"

namespace game {

// Each keeps the label of its own node up to date.

/// The player's cell.
class debugPosDisplay final : public Component {
 public:
  void OnUpdate() override;
};

/// How often a save had to be tried again.
class debugCountUp final : public Component {
 public:
  void OnUpdate() override;
};

namespace ForDebug {

class FpsCounter final : public Component {
 public:
  float updateInterval = 0.5f;

  void OnUpdate() override;

 private:
  float timeElapsed_ = 0;
  int count_ = 0;
};

}  // namespace ForDebug

}  // namespace game
