#pragma once

#include "core/game.hpp"

namespace game::TutorialContents {

/// A battery that a gimlo drains hit by hit, on real time, and that refills when it is empty. The
/// energy left stands under the gauge, as it does beside the hero in the field.
class useBattery1Gimlo : public Component {
 public:
  static constexpr float digInterval = 1.1f;
  static constexpr int maxHp = 15;

  void OnFirstFrame() override;
  void OnEnable() override { StartRoutine(Dig()); }

  int costValue = 1;
  /// Scaled in height to the charge that is left.
  Ref<Node> fillBarTM;
  Ref<Label> energyText;

 private:
  Routine Dig();
  void ShowEnergy();

  int hp_ = maxHp;
};

}  // namespace game::TutorialContents
