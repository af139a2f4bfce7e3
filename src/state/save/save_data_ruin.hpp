#pragma once

#include <array>
#include <vector>

#include "state/items/item_fwd.hpp"
#include "state/save/save_data.hpp"

namespace game {

/// Progress in the ruins, and the items that come from them.
class SaveDataRuin final : public SaveData {
 public:
  static constexpr std::string_view kName = "SaveDataRuin";
  static constexpr int kClearCountsLength = 21;

  SaveDataRuin();

  /// By ruin-coin upgrade type.
  std::array<int, 4> ruinUpgradeLvList{};
  /// By totem id.
  std::vector<int> totemCounts;
  /// The totem id in each slot; negative for none.
  std::array<int, 3> settedTotems{-1, -1, -1};
  ItemList<HaniwaInfo> bagHaniwaList;
  /// How many haniwa were ever got with each head and each body.
  std::vector<int> GetHaniwaHead;
  std::vector<int> GetHaniwaBody;
  ItemList<GhostInfo> followGhostList;
  int ruinCoinSum = 0;
  int ruinCoinBrokenSum = 0;
  ItemList<ArtifactInfo> bagArtifactList;
  /// By ruin rank.
  std::vector<int> ruinClearCounts = std::vector<int>(kClearCountsLength);

  /// Lengthens the lists that are shorter than the tables that they count.
  void GrowToTables();

  std::string_view ClassName() const override { return kName; }
  std::unique_ptr<SaveData> Snapshot() const override;
  void ListFields(SaveFields& fields) override;
  void Check(const SaveLimits& limits) const override;
};

}  // namespace game
