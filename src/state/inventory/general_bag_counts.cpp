/*
 * Changes the player's counts directly inside the bag, ruin and current ground's save objects,
 * with no copy kept here. Additions of most kinds pass through CappedSum, while spending is either
 * a plain subtraction or an addition of -1. Where a kind has a listener, its event follows the
 * change, so listeners read the new count.
 */
#include "state/inventory/general_bag_counts.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_data_bag.hpp"
#include "state/save/save_data_ground.hpp"
#include "state/save/save_data_ruin.hpp"
#include "state/save/save_data_statistics.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

// Even without a cap of its own, a count stops at the largest int instead of overflowing.
constexpr int kNoCap = std::numeric_limits<int>::max();

SaveDataBag& Bag() { return *SaveManager::saveDataBag; }
SaveDataRuin& Ruin() { return *SaveManager::saveDataRuin; }

void AddTo(int& count, int value, int cap) { count = CappedSum(count, value, cap); }

}  // namespace

int CappedSum(int count, int value, int cap) {
  // Summed in 64 bits, as two ints may overflow before the clamp: 999,999,990 + 20 is cut to
  // 999,999,999. The lower bound is the smallest int, not zero, so a negative value can take a
  // count below zero.
  const int64_t sum = int64_t{count} + value;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), cap));
}

void GeneralBagCoin::AddCoin(int value) {
  AddTo(Bag().CoinCount, value, kCountCap);
  OnChangeCoinSumListener.Raise();
  // Comes after the event, so a coin listener still sees the old total in the statistics.
  AddTo(SaveManager::saveDataStatistics->GetCoinSum, value, kCountCap);
}

void GeneralBagCoin::UseCoin(int value) {
  Bag().CoinCount -= value;
  OnChangeCoinSumListener.Raise();
}

int GeneralBagCoin::GetCoinCount() { return Bag().CoinCount; }

void GeneralBagKey::AddKey(int value) {
  AddTo(Bag().KeyCount, value, kCountCap);
  OnChangeKeyCoundListener.Raise();
}

void GeneralBagKey::UseKey() {
  --Bag().KeyCount;
  OnChangeKeyCoundListener.Raise();
}

int GeneralBagKey::GetKeyCount() { return Bag().KeyCount; }

// Writing through this reference bypasses both the cap and the event; Add and Use apply them.
int& GeneralBagRuinCoin::Access() { return Ruin().ruinCoinSum; }

void GeneralBagRuinCoin::Add(int value) {
  AddTo(Access(), value, kCountCap);
  OnChangeSumListener.Raise();
}

void GeneralBagRuinCoin::Use(int value) {
  Access() -= value;
  OnChangeSumListener.Raise();
}

int& GeneralBagRuinCoinBroken::Access() { return Ruin().ruinCoinBrokenSum; }

void GeneralBagRuinCoinBroken::Add(int value) { AddTo(Access(), value, kCountCap); }

void GeneralBagWarpMachine::AddMachine(int value) {
  AddTo(Bag().warpMachineCount, value, kNoCap);
  // UseMachine also arrives here with -1, so using a machine raises the event too.
  OnChangeCountListener.Raise();
}

int GeneralBagWarpMachine::GetCount() { return Bag().warpMachineCount; }

int& GeneralBagEndOrb::EndOrbCount() { return Bag().EndOrbCount; }

void GeneralBagEndOrb::Add(int value) { AddTo(EndOrbCount(), value, kNoCap); }

int& GeneralBagResmithHammer::hammerCount() { return Bag().ResmithHammerCount; }

void GeneralBagResmithHammer::Add(int value) { AddTo(hammerCount(), value, kNoCap); }

void GeneralBagOre::AddOre(const OreData* oreData, int count) {
  // Goes to the bag instead of AddTo, because the surplus above a kind's cap has to be kept.
  Bag().AddOre(oreData->DataID, count);
}

bool GeneralBagOre::HaveEnoughOre(const OreData* oreData, int count) {
  return GetOreCount(oreData) >= count;
}

void GeneralBagOre::UseOre(const OreData* oreData, int count) {
  // `at` throws for an id outside the counts.
  Bag().OreCounts.at(oreData->DataID) -= count;
}

int GeneralBagOre::GetOreCount(const OreData* oreData) { return GetOreCount(oreData->DataID); }

int GeneralBagOre::GetOreCount(int oreID) { return Bag().OreCounts.at(oreID); }

int& GeneralBagTotem::Access(const TotemData* totemData) {
  return Ruin().totemCounts.at(totemData->DataID);
}

void GeneralBagTotem::Add(const TotemData* totemData, int value) {
  AddTo(Access(totemData), value, kNoCap);
}

std::array<int, 10>& GeneralBagSealBall::Access() {
  // Chosen by stage mode at each call, so a reference kept across a mode change still points to
  // the former ground's balls.
  return StageManager::CurrentGroundOtherSaveData().SealBallsCount;
}

}  // namespace game
