#pragma once

#include <array>
#include <vector>

#include "state/ground/block_type.hpp"
#include "state/ground/ground_array.hpp"
#include "state/ground/stage_mode.hpp"
#include "state/save/save_data.hpp"

namespace game {

/// The cells of one ground, each a BlockType and its data. Saved as comma text, not as JSON.
class SaveDataGroundBlockBase : public SaveData {
 public:
  GroundArray<Cell> blocksInfo;

  /// Starts from the authored ground.
  void InitSet() override;
  /// Replaces the cells with a newly generated ground.
  void RecreateData();

  /// The authored ground is `assets/data/<DefaultDataPath>.txt`.
  virtual std::string_view DefaultDataPath() const = 0;
  virtual StageMode Stage() const = 0;

  void ListFields(SaveFields&) override {}
  void Check(const SaveLimits& limits) const override;
};

class SaveDataGroundBlock final : public SaveDataGroundBlockBase {
 public:
  static constexpr std::string_view kName = "SaveDataGroundBlock";

  std::string_view DefaultDataPath() const override { return "DefaultBlockData"; }
  StageMode Stage() const override { return StageMode::Normal; }
  std::string_view ClassName() const override { return kName; }
  std::unique_ptr<SaveData> Snapshot() const override;
};

class SaveDataGroundBlockRuin final : public SaveDataGroundBlockBase {
 public:
  static constexpr std::string_view kName = "SaveDataGroundBlockRuin";

  std::string_view DefaultDataPath() const override { return "DefaultBlockDataRuin"; }
  StageMode Stage() const override { return StageMode::Ruin; }
  std::string_view ClassName() const override { return kName; }
  std::unique_ptr<SaveData> Snapshot() const override;
};

/// Everything about one ground other than its cells.
class SaveDataGroundOtherBase : public SaveData {
 public:
  GroundArray<ShadowType> shadowsInfo;
  /// From the shallowest to the deepest.
  std::vector<Cell> warpMachinePosList;
  /// By seal index.
  std::array<int, 10> SealBallsCount{};
  /// The deepest row reached on this ground.
  int currentCaveReachRecord = 0;
  std::vector<Cell> mapMarkPosList;

  /// The darkness of an untouched ground: only the top four rows can be seen.
  static GroundArray<ShadowType> CreateShadowInfos();

  void InitSet() override;
  /// Resets all that belongs to the old ground when a new one is made.
  virtual void RecreateData();

  void ListFields(SaveFields& fields) override;
  void Check(const SaveLimits& limits) const override;
};

class SaveDataGroundOther final : public SaveDataGroundOtherBase {
 public:
  static constexpr std::string_view kName = "SaveDataGroundOther";

  std::string_view ClassName() const override { return kName; }
  std::unique_ptr<SaveData> Snapshot() const override;
};

class SaveDataGroundOtherRuin final : public SaveDataGroundOtherBase {
 public:
  static constexpr std::string_view kName = "SaveDataGroundOtherRuin";
  /// The ruin is five layers of 100 rows.
  static constexpr int kLayerCount = 5;

  int ruinRank = 1;
  float curseEXP = 0;
  /// Curse drops picked up whose icon has not arrived yet; start-up applies what is left.
  int storedCurse = 0;
  /// The reward room has yet to play its event on this ground.
  bool playClearEvent = true;
  /// The highest rank cleared.
  int clearRuinRank = 0;
  std::array<bool, kLayerCount> skullAnimPlayed{};
  /// Ghosts that the big grave still gives for an ad.
  int adGhostCount = 1;
  std::array<int, kLayerCount> destroyedAltarCounts{};
  /// The layer's altars are marked on the map.
  std::array<bool, kLayerCount> markAltarPos{};

  /// The highest rank that the ruin maker offers.
  int MaxRuinRank() const;
  /// Leaves the ranks and the curse to the ruin maker.
  void RecreateData() override;

  std::string_view ClassName() const override { return kName; }
  std::unique_ptr<SaveData> Snapshot() const override;
  void ListFields(SaveFields& fields) override;
  void Check(const SaveLimits& limits) const override;
};

}  // namespace game
