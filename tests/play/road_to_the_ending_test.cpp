/*
 * Takes a player from just above the last seal through the padlocks, the ending, a new ground and
 * a timed race down it. PrepareDeepSave writes the starting save, and the fixture's helpers do the
 * walking, claiming, warping and closing of windows between the checks. The stages form one test
 * because each needs the save that the one before has left. Restarts between them make the checks
 * that follow read stored values.
 */
#include <gtest/gtest.h>

#include "base/depth_reward/depth_reward_info.hpp"
#include "base/depth_reward/depth_reward_menu.hpp"
#include "base/ground_maker/reward_window.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/deep_steps.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"
#include "support/game/shop_steps.hpp"

namespace game {
namespace {

// Rows count down from the surface at 0: with a ground 100 high the last row is -100 and the camp
// is at -98.
constexpr int kLastRow = -GROUNDHEIGHT;
/// Just over the last seal.
constexpr Cell kDeepCamp{0, kLastRow + 2};
constexpr int kStrongAtk = 999'999;
/// Never found down there, so that it can be told from the rest of the haul.
constexpr int kShallowOre = 1;

SaveDataGeneral& General() { return *SaveManager::saveDataGeneral; }
const std::vector<const EnchantData*>& Locks() { return GroundInfo::Entity().lockEnchantTaskList; }
int LockCount() { return static_cast<int>(Locks().size()); }
// Centres the locks on column 0. Seven locks stand in columns -3 to 3, and eight in -4 to 3.
int ColumnOfLock(int index) { return index - LockCount() / 2; }
int OpenPadlocks() {
  return static_cast<int>(std::ranges::count(General().lastEnchantTaskUnlocked, true));
}

/// A player who has dug to the last seal and left a warp machine there. The first gimlo set can
/// open every padlock but the last, and the second only that one.
void PrepareDeepSave() {
  General().ReachHeightRecord = kDeepCamp.y;
  SaveManager::saveDataGroundOther->currentCaveReachRecord = kDeepCamp.y;
  SaveManager::saveDataGroundOther->warpMachinePosList = {kDeepCamp};
  SaveManager::saveDataGroundBlock->blocksInfo.Access(kDeepCamp) = {};
  UpgradeInfo::CurrentLv(UpgradeInfo::UpgradeType::EquipSlot) = 2;

  std::vector<EnchantStats> enchants;
  // One enchant per lock, in the order of the locks. For locks a, b and c, the set in slot One
  // gets c, and after pop_back the other set gets a and b.
  for (const EnchantData* lock : Locks()) enchants.emplace_back(lock->DataID, 1);
  EquipGimlo(kStrongAtk, 1, {enchants.back()}, EquipNumber::One);
  enchants.pop_back();
  EquipGimlo(kStrongAtk, 1, enchants);
}

class RoadToTheEndingTest : public GameTest {
 protected:
  void Visit(const BuildingSite& site) {
    WalkToColumn(site.column);
    TapWhenReady("arrows/enter");
    Wait(1);
  }

  void ClaimDepthRewards() {
    // Takes one reward per visit: the hold ends as soon as the count rises, and the menu is asked
    // again before the next.
    while (Find<buildingMenu_DepthReward>("pages/depth_reward").CanGetReward()) {
      Visit(sites::kDepthReward);
      const int before = depthRewardInfo::ReceivedCount();
      HoldUntil("depth_reward/receive", [&] { return depthRewardInfo::ReceivedCount() > before; });
      LeaveBuilding();
    }
  }

  void WarpDownToTheCamp() {
    Visit(sites::kWarp);
    Tap("warp_shop/machine[0]");
    Hold("warp_shop/go", 1.3f);
    WaitUntil([this] { return PlayerCell() == kDeepCamp && CanTap("arrows/down"); });
  }

  /// From the opened middle of the last seal.
  void KnockOnLock(int index) {
    WalkToColumn(ColumnOfLock(index));
    Hold("arrows/down", 0.2f);
    Wait(1);
    DismissNotices();
  }

  /// Its buttons unfold before they answer.
  void CloseWindow(const Aim& button) {
    WaitUntil([&] { return CanTap(button); }, 60);
    Wait(0.5f);
    Tap(button);
    WaitForLanding(*this);
    DismissNotices();
  }

  int OrbsForAWholeGround() {
    using Window = groundMakerRewardWindow;
    int orbs = 0;
    for (const Window::RewardInfo& row : Find<Window>("pages/ground_maker").rewardInfos) {
      if (row.rewardType == Window::RewardType::EndOrb) orbs += row.rewardCount;
    }
    return orbs;
  }
};

TEST_F(RoadToTheEndingTest, OpensThePadlocksSeesTheEndingAndRacesDownANewGround) {
  StartPastTutorials(PrepareDeepSave);
  ClaimDepthRewards();
  WarpDownToTheCamp();
  DigDown(1);

  for (int lock = 0; lock < LockCount(); ++lock) KnockOnLock(lock);
  ASSERT_EQ(OpenPadlocks(), LockCount() - 1);
  // The last knock left the player over the lock that stayed shut, so this holds down on that one.
  Hold("arrows/down", 3);
  ASSERT_EQ(PlayerCell().y, kLastRow + 1) << "one shut padlock holds the whole row";
  // Switches to the set that carries the last lock's enchant.
  Tap("equip_sets");
  KnockOnLock(LockCount() - 1);
  ASSERT_EQ(OpenPadlocks(), LockCount());

  // Still in the bag when the ending comes, to show that the ending banks the haul.
  DropItemCreator::DropOre(PlayerCell(), OreDataList::Get(kShallowOre));
  CollectDrops();
  DigDown(1);
  CloseWindow("ending/close");
  EXPECT_EQ(PlayerCell(), Cell(0, 0));
  Restart();
  EXPECT_TRUE(General().alreadyShowEnding);
  EXPECT_EQ(GeneralBagOre::GetOreCount(kShallowOre), 1);
  ClaimDepthRewards();
  EXPECT_EQ(Find<depthRewardInfo>("pages/depth_reward").NextReward(), nullptr);

  // Read after the last claim, so that only the change of ground lies between these counts and the
  // next.
  const int orbs = GeneralBagEndOrb::GetCount();
  const int machines = GeneralBagWarpMachine::GetCount();
  Visit(sites::kGroundMaker);
  ChangeGround(*this, "ground_maker/create");
  EXPECT_EQ(GeneralBagEndOrb::GetCount(), orbs + OrbsForAWholeGround());
  // One more, to match the machine that PrepareDeepSave stood in the old ground.
  EXPECT_EQ(GeneralBagWarpMachine::GetCount(), machines + 1);

  // The race, less the rows in its middle. A restart does not end it, and the padlocks stay open.
  DigDown(3);
  Restart();
  const int timeSoFar = General().repeatClear_reachTime.Count();
  EXPECT_GT(timeSoFar, 0);
  WarpTo(kDeepCamp);
  // The last row was dug through before the ending, so a block here shows that the ground is new.
  ASSERT_NE(GroundBlocks::BlockAt({0, kLastRow}), nullptr);
  DigDown(2);
  const int raceTime = General().repeatClear_reachTime.Count();
  EXPECT_GT(raceTime, timeSoFar);
  WaitUntilShown("race_result/new_record", 60);
  EXPECT_EQ(SaveManager::saveDataStatistics->ReachToDeepestHeightCount, 2);
  const std::string shownTime = Text("race_result/window/time/value");
  CloseWindow("race_result/close");

  Restart();
  EXPECT_EQ(General().bestReachTime.Count(), raceTime);
  EXPECT_FALSE(General().showRepeatClearInfo);
  Visit(sites::kStatistics);
  Tap("statistics/tab_1");
  EXPECT_EQ(Text("statistics/best_time/value"), shownTime);
}

}  // namespace
}  // namespace game
