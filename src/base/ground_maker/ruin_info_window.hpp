#pragma once

#include <array>

#include "core/game.hpp"

namespace game {

class CustomButton;

/// Chooses the rank of the next ruin, and tells what that rank asks for and gives.
class groundMakerRuinInfoWindow final : public Component {
 public:
  static constexpr int kStarCount = 10;

  Ref<CustomButton> downButton;
  Ref<CustomButton> upButton;
  std::array<Ref<Node>, kStarCount> starObs;
  std::array<Ref<Node>, kStarCount> starLockObs;

  /// These two have the variable "Rank".
  Ref<Label> displayRankLocStrEvent;
  Ref<Label> currentRankLocStrEvent;
  /// "Aim" and "Have".
  Ref<Label> gearLocStrEvent;
  /// These three have "Value". The first lies in `curseObNormal`, the others in `curseObHard`.
  Ref<Label> curseHpMultiLocStrEvent0;
  Ref<Label> curseHpMultiLocStrEvent1;
  Ref<Label> curseGetMultiLocStrEvent;
  /// "Level".
  Ref<Label> rewardLvLocStrEvent;
  /// "Count"; it lies in `clearCountOb`.
  Ref<Label> clearCountText;

  Ref<Node> curseObNormal;
  Ref<Node> curseObHard;
  /// Holds the two notes on stronger ghosts.
  Ref<Node> rewardObHard;
  Ref<Node> greenOb;
  Ref<Node> goldOb;
  Ref<Node> clearCountOb;

  void InitSet();
  void UpdateInfo();
  /// The choice lasts until the game is quit.
  int DisplayRuinRank() const { return displayRuinRank_; }

 private:
  void Choose(int rank);
  void ShowCurse();
  void ShowRewards();

  int displayRuinRank_ = 1;
};

}  // namespace game
