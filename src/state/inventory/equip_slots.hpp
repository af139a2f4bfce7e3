#pragma once

#include <array>

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

// What is equipped besides the gimlos. The records carry the saved flags; `InitSet` finds the
// flagged ones at start-up, and `Equip` and `Unequip` keep holder and flag in step from then on.
// Unequipping an empty slot does nothing.

namespace game {

class OreBlessData;
class TotemData;

class AmuletSetInfo {
 public:
  /// Null when none is equipped.
  static AmuletPtr EquippedAmuletInfo();
  static bool IsEquipped() { return EquippedAmuletInfo() != nullptr; }

  static void InitSet();
  static void Equip(AmuletPtr info);
  static void Unequip();
};

class OreTreeCaseSetInfo {
 public:
  /// Null when none is equipped.
  static OreTreeCasePtr GetEquippedCase();
  static bool IsEquipped() { return GetEquippedCase() != nullptr; }

  static void InitSet();
  static void Equip(OreTreeCasePtr info);
  static void Unequip();

  /// Whether the blessing's ore lies on the equipped case.
  static bool JudgeBlessIsActive(const OreBlessData* blessData);
};

class HaniwaSetInfo {
 public:
  enum class SlotIndex { Zero, One };
  static constexpr int SlotSum = 2;
  static constexpr std::array kSlots{SlotIndex::Zero, SlotIndex::One};
  /// The `equipStats` of a haniwa that is in no slot.
  static constexpr int NOTSETNUM = -1;

  static HaniwaPtr& Access(SlotIndex slotIndex);
  /// Null for an empty slot.
  static HaniwaPtr Get(SlotIndex slotIndex) { return Access(slotIndex); }
  static bool IsEquipped(SlotIndex slotIndex) { return Access(slotIndex) != nullptr; }

  static void InitSet();
  /// A haniwa that stands in the other slot must be taken out of it first.
  static void Equip(SlotIndex slotIndex, HaniwaPtr haniwaInfo);
  static void Unequip(SlotIndex slotIndex);
};

/// A slot holds a kind of totem. Keeping one kind out of two slots is the caller's business.
class TotemSetInfo {
 public:
  enum class SlotIndex { Zero, One, Two };
  static constexpr int SetSlotSum = 3;
  static constexpr std::array kSlots{SlotIndex::Zero, SlotIndex::One, SlotIndex::Two};

  /// The totem's id; negative for a free slot.
  static int& Access(SlotIndex slotIndex);
  static bool IsSetted(SlotIndex slotIndex) { return Access(slotIndex) >= 0; }
  /// Null for a free slot.
  static const TotemData* GetInfo(SlotIndex slotIndex);
  /// Null frees the slot.
  static void SetInfo(SlotIndex slotIndex, const TotemData* totemData);
};

}  // namespace game
