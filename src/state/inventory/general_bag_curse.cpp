/*
 * Reads and changes the curse experience kept in `saveDataGroundOtherRuin`, whose `ruinRank` also
 * picks the row of the curse table. `AddEXP` and `LoseEXP` write the new value first and then
 * raise `OnChangeListener`; `SetExp` overwrites it and raises `OnSetListener` instead. The level
 * is not stored but worked out from the experience at each call.
 */
#include "state/inventory/general_bag_curse.hpp"

#include <algorithm>
#include <vector>

#include "engine/base/run.hpp"
#include "engine/storage/data_value.hpp"
#include "state/save/save_data_ground.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kRuinRankCount = 10;

struct StageCurseTable {
  StageCurseTable() {
    const DataValue list =
        DataValue::Load("data/SingletonSO/StageCurseDatas.json")["stageCurseDatas"];
    list.Require(list.Size() == kRuinRankCount, "expected one entry for each ruin rank");
    for (const DataValue& rank : list.Items()) ranks.push_back(StageCurseData::Read(rank));
  }

  std::vector<StageCurseData> ranks;
};

const StageCurseData& CurrentStageCurse() {
  return StageCurseData::OfRank(SaveManager::saveDataGroundOtherRuin->ruinRank);
}

}  // namespace

StageCurseData StageCurseData::Read(const DataValue& record) {
  return {record["hpMultiPerCurse"].IntIn(0, 100), record["curseMulti"].Float()};
}

const StageCurseData& StageCurseData::OfRank(int ruinRank) {
  // Rank 1 is row 0; a rank outside 1 to 10 makes `at` throw.
  return RunLocal<StageCurseTable>().ranks.at(ruinRank - 1);
}

float& GeneralBagCurse::CurseEXP() { return SaveManager::saveDataGroundOtherRuin->curseEXP; }

void GeneralBagCurse::AddEXP(int value) {
  const float gain = CurrentStageCurse().curseMulti * static_cast<float>(value);
  // The cap is 9999 * 8 = 79992. With a `curseMulti` of 1.5, a value of 4 adds 6.
  CurseEXP() = std::min(CurseEXP() + gain, static_cast<float>(CurseLvMax * ExpPerLv));
  OnChangeListener.Raise(true);
}

void GeneralBagCurse::LoseEXP(int value) {
  CurseEXP() = std::max(CurseEXP() - static_cast<float>(value), 0.f);
  OnChangeListener.Raise(false);
}

void GeneralBagCurse::SetExp(int expValue) {
  CurseEXP() = static_cast<float>(expValue);
  OnSetListener.Raise();
}

int GeneralBagCurse::GetCurrentHPEffect() {
  // At 20 experience the level is 20 / 8 = 2, so 5 percent per level gives 10.
  return CurrentStageCurse().hpMultiPerCurse * CurseLv();
}

}  // namespace game
