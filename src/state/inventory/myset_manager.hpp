#pragma once

#include <span>
#include <vector>

#include "core/game.hpp"
#include "state/inventory/myset_info.hpp"

namespace game {

/// Keeps the equipment presets pointing at their items while the lists of the bag change. It must
/// have had its first frame before any item is removed.
class MysetManager final : public Component {
 public:
  static constexpr int MysetCount = 12;

  static std::vector<MysetInfo>& mysetInfos();
  static MysetInfo& GetMySet(int index) { return mysetInfos().at(index); }

  /// The entries of a preset that index one list of the bag.
  using Slots = std::span<int> (*)(MysetInfo&);
  static std::span<int> GimloSlots(MysetInfo& myset) { return myset.setGimloIndexList; }
  static std::span<int> HaniwaSlots(MysetInfo& myset) { return myset.setHaniwaIndexList; }
  static std::span<int> OreTreeCaseSlot(MysetInfo& myset) {
    return {&myset.setOreTreeCaseIndex, 1};
  }
  static std::span<int> AmuletSlot(MysetInfo& myset) { return {&myset.setAmuletIndex, 1}; }

  /// Whether a preset holds the item at `listIndex`. `mysetIndex`, unless null, gets the first that
  /// does, or -1.
  static bool AnyHolds(Slots slots, int listIndex, int* mysetIndex);

  /// Empties the entries that point outside their lists. The presets and the lists are in different
  /// files, which a load may take from different saves.
  static void ClearStaleEntries();

  void OnFirstFrame() override;
};

}  // namespace game
