#pragma once

#include <array>
#include <vector>

#include "core/data/ranks.hpp"
#include "state/save/save_data.hpp"
#include "state/save/time_records.hpp"

namespace game {

/// What the player has done and met so far. The lists are indexed by DataID.
class SaveDataStatistics final : public SaveData {
 public:
  static constexpr std::string_view kName = "SaveDataStatistics";

  SaveDataStatistics();

  PlayTime playTime;
  std::vector<int> GetOre;
  std::vector<int> DestroyedNBlock;
  int BlockDestroyedCount = 0;
  int CriticalCount = 0;
  int CreatedGimloCount = 0;
  /// The enchants discovered.
  std::vector<bool> EnchantUsedStatistics;
  std::array<int, kBoxRankCount> GetChestCount{};
  int AddDamageSum = 0;
  int SmithFullSetCount = 0;
  int GetCoinSum = 0;
  int ReachToDeepestHeightCount = 0;
  int TrashCountGimlo = 0;
  int TrashCountGimloCase = 0;
  /// By main ore.
  std::vector<int> GetAmulets;

  /// Lengthens the lists that are shorter than the tables that they count.
  void GrowToTables();

  std::string_view ClassName() const override { return kName; }
  std::unique_ptr<SaveData> Snapshot() const override;
  void ListFields(SaveFields& fields) override;
  void Check(const SaveLimits& limits) const override;
};

}  // namespace game
