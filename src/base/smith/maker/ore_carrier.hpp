#pragma once

#include "menu/placing/piece_carrier.hpp"

namespace game {

class gimloMakerStage;
class smithGimloOreBag;

/// The ore in the hand at the smith. It has left the bag, and returns there unless it is placed.
class oreCarrier final : public OreShapeCarrier {
 public:
  Ref<game::gimloMakerStage> gimloMakerStage;
  Ref<smithGimloOreBag> oreBag;

  void StartCarry(const OreData* oreData, bool reverse) override;
  /// Puts the carried ore, if there is one, back in the bag.
  void HandToEmpty();

 protected:
  void OnDrop(Vec2 point) override;
};

}  // namespace game
