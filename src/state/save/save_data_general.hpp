#pragma once

#include <array>
#include <vector>

#include "core/data/ranks.hpp"
#include "state/ground/stage_mode.hpp"
#include "state/inventory/myset_info.hpp"
#include "state/save/save_data.hpp"
#include "state/save/time_records.hpp"

namespace game {

/// The player's progress. Rows are 0 at the surface and negative below it.
class SaveDataGeneral final : public SaveData {
 public:
  static constexpr std::string_view kName = "SaveDataGeneral";
  static constexpr int kMoveDataCreateUses = 5;
  static constexpr int kMoveDataGetUses = 20;

  SaveDataGeneral();

  /// By TutorialName.
  std::vector<bool> TutorialPlayed;
  /// By coin upgrade type.
  std::array<int, 4> UpgradeLvList{};
  int WarpCountForAd = 0;
  /// The deepest row ever reached.
  int ReachHeightRecord = 0;
  bool AllreadyRequestReview = false;
  int DepthRewardReceivedCount = 0;
  /// Which locks of the last row were opened.
  std::vector<bool> lastEnchantTaskUnlocked;
  std::array<int, 5> EndOrbShopLvList{};
  int GimloSmithLv = 0;
  int GimloSmithExp = 0;
  int recycleMeterCount = 0;
  bool alreadyShowEnding = false;
  /// The deepest reward row of the ground maker; negative once a ground was made.
  int maxRecreateHeight = 0;
  StageMode stageMode = StageMode::Normal;
  /// A repeat challenge is being recorded.
  bool showRepeatClearInfo = false;
  /// Left by older versions; the recorder moves it to repeatClear_getOreCountNormal.
  int repeatClear_getOreCount = 0;
  std::array<int, kBoxRankCount> repearClear_getChestsCount{};
  NormalReachTime repeatClear_reachTime{0};
  NormalReachTime bestReachTime{NormalReachTime::kNoRecord};
  int repeatClear_getOreCountNormal = 0;
  int repeatClear_getOreCountRuin = 0;
  /// The one-time update step of start-up is still due.
  bool applyUpdateRuinAction = true;
  std::vector<MysetInfo> mysetInfos;
  /// Uploads and code checks left for moving the game to another device.
  int moveDataCreateLeft = kMoveDataCreateUses;
  int moveDataGetLeft = kMoveDataGetUses;
  /// By ore id.
  std::vector<int> oreBlessLvs;
  bool oreTreeUnlocked = false;
  bool amuletUnlocked = false;
  bool openedUpgradeAmuletSlot = false;
  bool showUpgradeNewFuncNotice = true;

  /// Lengthens the lists that are shorter than the tables that they count.
  void GrowToTables();

  std::string_view ClassName() const override { return kName; }
  std::unique_ptr<SaveData> Snapshot() const override;
  void ListFields(SaveFields& fields) override;
  void Check(const SaveLimits& limits) const override;
};

}  // namespace game
