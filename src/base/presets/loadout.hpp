#pragma once

#include <array>

#include "state/inventory/equip_slots.hpp"
#include "state/inventory/myset_info.hpp"

namespace game {

/// A whole equipment, in the order of a preset's entries; null where a slot is empty.
struct Loadout {
  static constexpr int kGimloCount = 6;

  /// What the player has on.
  static Loadout Current();
  /// What is left in the bag of a preset.
  static Loadout Of(const MysetInfo& myset);

  /// The first gimlo cell is never empty, so a loadout without that gimlo cannot be put on.
  bool IsUsable() const { return gimlos[0] != nullptr; }

  /// Replaces every entry of the preset and leaves its name.
  void StoreIn(MysetInfo& myset) const;
  /// Takes everything off and puts this on. The caller rebuilds the run stats.
  void PutOn() const;

  std::array<GimloPtr, kGimloCount> gimlos;
  std::array<HaniwaPtr, HaniwaSetInfo::SlotSum> haniwas;
  std::array<const TotemData*, TotemSetInfo::SetSlotSum> totems{};
  OreTreeCasePtr oreTreeCase;
  AmuletPtr amulet;
};

}  // namespace game
