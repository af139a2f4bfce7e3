#pragma once

#include "core/game.hpp"

namespace game {

class amuletPowerStar;
class amuletStatsDisplay;
class buttonLock;
class CustomButton;

/// The hub's picture of the hero in the worn amulet, and what that amulet does.
class amuletCurrentInfo final : public Component {
 public:
  Ref<Node> setOb;
  Ref<Node> nosetOb;
  Ref<game::amuletPowerStar> amuletPowerStar;
  Ref<Image> gimloImg;
  Ref<Image> amuImg;
  Ref<game::amuletStatsDisplay> amuletStatsDisplay;

  void InitSet();
  void UpdateDisplay();
};

/// Keeps a newcomer from equipping and sharing until they have seen how chips are set.
class amuletButtonLocks final : public Component {
 public:
  Ref<CustomButton> setAmuButton;
  Ref<buttonLock> setAmuLock;
  Ref<Node> amuShareButton;

  void UpdateLocks();
  static void SetLock(CustomButton& button, buttonLock& lock, bool locked);
};

}  // namespace game
