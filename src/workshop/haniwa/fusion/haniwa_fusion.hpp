#pragma once

#include <array>

#include "state/items/item_fwd.hpp"

namespace game {

/// A fusion as the player sets it up: a target, and materials that are used up to raise its level.
struct HaniwaFusion {
  static constexpr int kMaterialCount = 3;

  /// The most levels that a haniwa can be given, by the ruin upgrade.
  static int MaxPlusLv();
  static bool HaveSameParts(const HaniwaInfo& a, const HaniwaInfo& b);
  /// False for a haniwa that is equipped or in a preset.
  static bool MayUseUp(const HaniwaInfo& haniwa);

  bool OffersAsTarget(const HaniwaInfo& haniwa) const;
  /// Needs a target, with which a material shares the head or the body.
  bool OffersAsMaterial(const HaniwaInfo& haniwa) const;
  bool IsReady() const;

  /// What the material in a slot gives; 0 for an empty slot and without a target.
  int GetPlusLvByMatIndex(int index) const;
  /// The target's added level after the fusion; 0 without a target.
  int CalcAfterEnhancePlus() const;
  /// The levels that the cap would take; 0 or less when none are lost.
  int CalcAfterEnhancePlusOver() const;

  /// Raises the target, deletes the materials from the bag and empties their slots.
  void Fuse();

  /// Null where nothing is chosen.
  HaniwaPtr target;
  std::array<HaniwaPtr, kMaterialCount> materials;

 private:
  int UncappedPlusLv() const;
};

}  // namespace game
