/*
 * Turns the saved statistics into the texts of the records page. The base class joins value and
 * unit into the label, and each slot supplies its own value straight from the save data, so
 * nothing is cached and a slot shows a new figure only after SetValue runs again. The best time
 * and the ruin clears change that step for the case where there is nothing to show.
 */
#include "base/statistics/statistics_slots.hpp"

#include <fmt/core.h>

#include <numeric>

#include "engine/text/label.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kHundredthsFontSize = 65;

const SaveDataStatistics& Statistics() { return *SaveManager::saveDataStatistics; }

}  // namespace

void statisticsSlot::SetValue() { valueText->SetText(GetValueStr() + GetUnitStr()); }

std::string blockBreak_statisticsSlot::GetValueStr() const {
  return std::to_string(Statistics().BlockDestroyedCount);
}

void clearTime_statisticsSlot::SetValue() {
  statisticsSlot::SetValue();
  shareButtonOb->SetActive(SaveManager::saveDataGeneral->bestReachTime.RecordSetted());
}

std::string clearTime_statisticsSlot::GetValueStr() const {
  const NormalReachTime& best = SaveManager::saveDataGeneral->bestReachTime;
  return best.RecordSetted() ? best.GetTimeStr(kHundredthsFontSize) : "ーーーー";
}

std::string createGimlo_statisticsSlot::GetValueStr() const {
  return std::to_string(Statistics().CreatedGimloCount);
}

std::string getChest_statisticsSlot::GetValueStr() const {
  std::string lines;
  for (int rank = 0; rank < kBoxRankCount; ++rank) {
    if (rank > 0) lines += '\n';
    // Three chests of rank 0 give "<sprite=0>×3"; the rank serves as the sprite's number.
    lines += fmt::format("<sprite={0}>×{1}", rank, Statistics().GetChestCount[rank]);
  }
  return lines;
}

std::string getCoin_statisticsSlot::GetValueStr() const {
  return std::to_string(Statistics().GetCoinSum);
}

std::string getOre_statisticsSlot::GetValueStr() const {
  const std::vector<int>& counts = Statistics().GetOre;
  // The 64-bit start value makes the whole sum 64-bit, so large counts do not overflow an int.
  return std::to_string(std::accumulate(counts.begin(), counts.end(), int64_t{0}));
}

std::string playTime_statisticsSlot::GetValueStr() const {
  return Statistics().playTime.GetTimeStr();
}

std::string reachDeepest_statisticsSlot::GetValueStr() const {
  return std::to_string(Statistics().ReachToDeepestHeightCount);
}

void ruinClearCount_statisticsSlot::SetValue() {
  // A rank never cleared shows "--" without a unit, instead of a zero.
  if (GetValueStr() != "0") return statisticsSlot::SetValue();
  valueText->SetText("--");
}

std::string ruinClearCount_statisticsSlot::GetValueStr() const {
  return std::to_string(SaveManager::saveDataRuin->ruinClearCounts.at(ruinRank));
}

}  // namespace game
