#pragma once

#include <vector>

#include "state/items/item_fwd.hpp"
#include "state/items/storage_box_info.hpp"
#include "state/save/save_data.hpp"

namespace game {

/// The inventory. Change it through the GeneralBag classes, which keep the caps and raise the
/// events. Presets refer to items by index, so the order of a list is part of the state.
class SaveDataBag final : public SaveData {
 public:
  static constexpr std::string_view kName = "SaveDataBag";

  /// A new bag holds the starter gimlo, equipped.
  SaveDataBag();

  /// By ore id.
  std::vector<int> OreCounts;
  /// What was got beyond the cap of a kind; it flows back at start-up.
  std::vector<int> OreCountsOver;
  /// Left by older versions; start-up moves it to SaveDataBagGimloCase.
  ItemList<GimloCaseInfo> GimloCaseInfoList;
  ItemList<GimloInfo> GimloInfoList;
  int warpMachineCount = 0;
  int CoinCount = 0;
  int KeyCount = 0;
  std::vector<StorageBoxInfo> BoxInfoList;
  int ResmithHammerCount = 0;
  int EndOrbCount = 0;

  /// The bag of the run in progress, credited at the next start if the run is cut off.
  int tempDigCoin = 0;
  /// One ore id for each ore carried.
  std::vector<int> tempDigBagOres;
  std::vector<StorageBoxInfo> tempDigBagBoxs;
  int tempRuinCoinCount = 0;
  int tempRuinCoinBrokenCount = 0;

  /// A new gimlo waits on the smith to be taken. Without the flag the record means nothing.
  bool tempSmithGimloActive = false;
  GimloPtr tempGimloOnSmith;

  ItemList<OreTreeCaseInfo> OreTreeCaseInfoList;
  ItemList<AmuletInfo> AmuletInfoList;

  /// Lengthens the lists that are shorter than the tables that they count.
  void GrowToTables();
  /// Adds ore, moving what exceeds the cap of its kind to OreCountsOver.
  void AddOre(int oreID, int count);

  /// The snapshot also counts whatever the screens hold: see HeldItems.
  std::unique_ptr<SaveData> Snapshot() const override;
  std::string_view ClassName() const override { return kName; }
  void ListFields(SaveFields& fields) override;
  void Check(const SaveLimits& limits) const override;
};

class SaveDataBagGimloCase final : public SaveData {
 public:
  static constexpr std::string_view kName = "SaveDataBagGimloCase";

  ItemList<GimloCaseInfo> GimloCaseInfoList;

  std::string_view ClassName() const override { return kName; }
  std::unique_ptr<SaveData> Snapshot() const override;
  void ListFields(SaveFields& fields) override;
  void Check(const SaveLimits& limits) const override;
};

}  // namespace game
