/*
 * Covers the buildings that pay out or spend progress: depth rewards, upgrades, the amulet unlock,
 * end orbs, warp machines, statistics and ruin upgrades. The tests share one pattern: write
 * levels, records and money into the save before the start, press the real buttons, and compare
 * save, bag and screen. Several then restart the game, which shows whether a result was stored or
 * existed just in the running scene. Entering a building again matters too, because some buttons
 * and unlocks change only on the next visit.
 */
#include <gtest/gtest.h>

#include "base/buildings/building_base.hpp"
#include "base/upgrade/first_amulet.hpp"
#include "base/upgrade/upgrade_menu.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/motion/screen_cover.hpp"
#include "engine/render/camera.hpp"
#include "player/camera/player_cameras.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "support/game/shop_steps.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

// Follows the save pointer on each call, so no reference is kept across a restart.
SaveDataGeneral& General() { return *SaveManager::saveDataGeneral; }

class ProgressShopsTest : public GameTest {
 protected:
  void LongPress(const Aim& button) { Hold(button, 1.3f); }
  bool Usable(const Aim& button) { return Find<CustomButton>(button).Interactable(); }
};

TEST_F(ProgressShopsTest, TheLadderGivesOneRewardAVisitAndItsUnlocksLast) {
  StartPastTutorials([] {
    // A depth of 150 with one reward already received leaves exactly three to collect, which the
    // loop takes one by one.
    General().ReachHeightRecord = -150;
    General().DepthRewardReceivedCount = 1;
  });
  // Searches the scene on each call, because a restart comes between its uses.
  const auto warpStation = [&]() -> BuildingBase& { return Find<BuildingBase>("warp_building"); };
  EXPECT_FALSE(warpStation().IsBuildingOpen());
  for (const auto& [received, gift] :
       std::vector<std::pair<int, std::string>>{{2, "1 warp machine"},
                                                {3, "a new building, the Warp Station"},
                                                {4, "\"Mold a case\" at the smith"}}) {
    EXPECT_TRUE(Find("depth_reward_building/notice").IsActive());
    // The sign names the coming gift before the visit: with one reward received it promises the
    // warp machine, and the count is 2 after the press.
    EXPECT_EQ(Text("depth_reward_building/notice/text"), "Ready to collect here:\n" + gift);
    EnterBuilding(sites::kDepthReward);
    EXPECT_EQ(Text("depth_reward/pre/caption"), "Reward for reaching");
    LongPress("depth_reward/receive");
    EXPECT_EQ(General().DepthRewardReceivedCount, received);
    // The button stays off for the rest of this visit although further rewards may be due.
    EXPECT_FALSE(Usable("depth_reward/receive"));
    LeaveBuilding();
  }
  // With four received, the next reward lies deeper than 150, so the notice goes down and the
  // caption changes.
  EXPECT_FALSE(Find("depth_reward_building/notice").IsActive());
  EnterBuilding(sites::kDepthReward);
  EXPECT_EQ(Text("depth_reward/pre/caption"), "Next reward at");
  LeaveBuilding();
  EXPECT_TRUE(warpStation().newOepnOb->IsActive());

  Restart();
  EXPECT_EQ(GeneralBagWarpMachine::GetCount(), 1);
  EXPECT_TRUE(warpStation().IsBuildingOpen());
  // The building stays open after a restart, but the badge that marks it as new does not come
  // back.
  EXPECT_FALSE(warpStation().newOepnOb->IsActive());
  EnterBuilding(sites::kSmith);
  EXPECT_TRUE(Usable("smith/open_mold"));
  EXPECT_FALSE(Usable("smith/open_recycle"));
}

TEST_F(ProgressShopsTest, DiggingToARewardsDepthNamesItAndRaisesTheSignsNotice) {
  StartPastTutorials([] {
    // Both records stand one block short of depth 30. The cell below is emptied, so a single move
    // down reaches the reward.
    General().ReachHeightRecord = -29;
    SaveManager::saveDataGroundOther->currentCaveReachRecord = -29;
    SaveManager::saveDataGroundBlock->blocksInfo.Access(0, -30) = {};
  });
  WarpTo({0, -29});
  EXPECT_FALSE(Find("depth_reward_building/notice").IsActive());
  DigDown(1);
  EXPECT_TRUE(Find("depth_reward_building/notice").IsActive());
  EXPECT_EQ(Text("depth/announcement"),
            "Depth reward: 1 warp machine!\nCollect it at the Depth Rewards sign up top.");
}

TEST_F(ProgressShopsTest, TheSignsNoticeStaysWholeOnTheScreenBesideTheSign) {
  StartPastTutorials([] {
    General().ReachHeightRecord = -150;
    General().DepthRewardReceivedCount = 2;
  });
  // Reads the rectangle on each call, since both the notice and the view move with the player.
  const auto notice = [&] { return Find("depth_reward_building/notice").WorldRect(); };
  const auto inView = [&] {
    const Rect view = View::Bounds();
    return notice().min.x >= view.min.x && notice().max.x <= view.max.x;
  };
  // From the shaft, the sign stands near the screen's left side.
  WarpTo({0, 0});
  Wait(1);
  // Makes sure the case is the intended one: the sign is left of the screen's centre, where a
  // notice centred over it could run off the edge.
  EXPECT_LT(Find("depth_reward_building").WorldPosition().x, View::Bounds().Centre().x);
  EXPECT_TRUE(inView()) << notice().min.x << " left of " << View::Bounds().min.x;
  WalkToColumn(sites::kDepthReward.column);
  Wait(1);
  EXPECT_TRUE(inView());
  // The shift is made only when needed: with enough room the notice is centred over the sign
  // again.
  EXPECT_NEAR(notice().Centre().x, Find("depth_reward_building").WorldPosition().x, 0.01f)
      << "with room, over its sign";
}

TEST_F(ProgressShopsTest, TheLastUpgradeTurnsTheShopIntoTheAmuletWorkshop) {
  StartPastTutorials([] {
    General().UpgradeLvList = {9, 10, 5, 0};
    // The purchases of this test use these coins up exactly, as the zero further down shows.
    SaveManager::saveDataBag->CoinCount = 8050;
  });
  EnterBuilding(sites::kUpgrade);
  LongPress("upgrade/zoom/buy");
  // Long enough for an unlock to show, so the check proves that it waits for the next visit.
  Wait(4);
  EXPECT_FALSE(General().openedUpgradeAmuletSlot) << "not before the next visit";
  LeaveBuilding();
  EnterBuilding(sites::kUpgrade);
  WaitUntil([] { return General().openedUpgradeAmuletSlot; });
  // The flag is set before the button is ready. A change that stored the unlock later, after its
  // animation, would alter this order.
  EXPECT_FALSE(CanTap("upgrade/amulet/buy"));
  LongPress("upgrade/bag/buy");
  EXPECT_EQ(Text("upgrade/bag/value"), "70");
  WaitUntil([&] { return CanTap("upgrade/amulet/buy"); });

  LongPress("upgrade/amulet/buy");
  EXPECT_EQ(GeneralBagCoin::GetCoinCount(), 0);
  // Once the amulet is paid for, the player cannot leave by the back button, and the cover keeps
  // input blocked until the enter button returns.
  EXPECT_FALSE(CanTap("menus/back"));
  Wait(2);
  EXPECT_TRUE(ScreenCover::IsActive()) << "also after the menu has closed";
  WaitUntil([&] { return CanTap("arrows/enter"); });
  EXPECT_TRUE(AmuletSetInfo::IsEquipped());

  Restart();
  // Exactly one amulet: loading the save must not hand out a second. The two buildings swap, with
  // one active and the other not.
  EXPECT_EQ(GeneralBagAmulet::GetContentsSum(), 1);
  EXPECT_FALSE(Find("upgrade_building").IsActive());
  EXPECT_TRUE(Find("amulet_building").IsActive());
}

TEST_F(ProgressShopsTest, QuittingDuringTheAmuletUnlockLeavesTheAmuletWorn) {
  StartPastTutorials([] {
    // Copies the highest level of each upgrade over the front of the list, so no upgrade is left
    // to buy before the amulet.
    std::ranges::copy(UpgradeInfo::Upgrade_MaxLvList, General().UpgradeLvList.begin());
    General().openedUpgradeAmuletSlot = true;
    GeneralBagCoin::AddCoin(buildingMenu_Upgrade::OpenAmuletPrice);
  });
  EnterBuilding(sites::kUpgrade);
  LongPress("upgrade/amulet/buy");
  // Restarts right after the press, without waiting for the unlock to play out. The amulet and its
  // building must not depend on the animation reaching its end.
  Restart();
  EXPECT_TRUE(AmuletSetInfo::IsEquipped());
  EXPECT_TRUE(Find("amulet_building").IsActive());
}

TEST_F(ProgressShopsTest, StatuesAreBuriedOnlyInUnseenPlainBlocks) {
  StartPastTutorials();
  auto& cells = SaveManager::saveDataGroundBlock->blocksInfo;
  const Cell unseen{13, -223}, lit{-7, -532}, dug{16, -782}, loaded{18, -950};
  // A cell keeps its block type in x; an empty cell, as used for the dug place, is what digging
  // leaves.
  const Cell plain{static_cast<int>(BlockType::NormalBlock), 0};
  for (Cell place : {unseen, lit, loaded}) cells.Access(place) = plain;
  cells.Access(dug) = {};
  // Half dark already counts as seen, so this block has to stay as it is.
  SaveManager::saveDataGroundOther->shadowsInfo.Access(lit) = ShadowType::HalfDark;
  // Brings the player to the depth of the fourth cell, so the ground around it is loaded when the
  // statues are buried.
  WarpTo({0, -950});

  BuryAmuletStatues();
  // Compares just the type here, while the untouched cells are compared whole.
  EXPECT_EQ(cells.Access(unseen).x, static_cast<int>(BlockType::AmuletStatue));
  EXPECT_EQ(cells.Access(lit), plain);
  EXPECT_EQ(cells.Access(loaded), plain);
  EXPECT_EQ(cells.Access(dug), Cell());
}

TEST_F(ProgressShopsTest, EndOrbsCanBeBoundAndFreedAgain) {
  StartWithAllShops(*this, [] { SaveManager::saveDataBag->EndOrbCount = 40; });
  EnterBuilding(sites::kEndOrbShop);
  // The amount is now at least 30, and each press is cut to what fits. Stat 3 takes 30 of the 40
  // orbs because that is its limit, and stat 0 takes the 10 that remain.
  for (int i = 0; i < 3; ++i) Tap("orb_shop/amount");
  Tap("orb_shop/stat_3/up");
  Tap("orb_shop/stat_0/up");
  EXPECT_EQ(General().EndOrbShopLvList, (std::array{10, 0, 0, 30, 0}));
  EXPECT_EQ(Text("orb_shop/stat_0/value"), "+30") << "3 attack a level";
  EXPECT_EQ(Text("orb_shop/stat_0/max"), "/∞") << "999 levels";
  EXPECT_EQ(Text("orb_shop/stat_3/max"), "/30");
  EXPECT_FALSE(Usable("orb_shop/stat_1/up"));
  Tap("orb_shop/stat_3/down");
  EXPECT_EQ(Text("orb_shop/stock/count"), "30");
  // Bound orbs still count as owned: 30 are free and 10 bound, and the total is 40 as before.
  EXPECT_EQ(GeneralBagEndOrb::GetCount(), 40);
}

TEST_F(ProgressShopsTest, TheWarpStationSellsMachinesAndWarpsToTheChosenOne) {
  StartWithAllShops(*this, [] {
    // Enough for one machine, after which the rest is too little for a second.
    SaveManager::saveDataBag->CoinCount = 1999;
    SaveManager::saveDataGroundOther->warpMachinePosList = {{1, -10}, {2, -120}};
    for (Cell place : SaveManager::saveDataGroundOther->warpMachinePosList) {
      // Clears the cells of both machines, so the player has open space to arrive in.
      SaveManager::saveDataGroundBlock->blocksInfo.Access(place) = {};
    }
  });
  EnterBuilding(sites::kWarp);
  LongPress("warp_shop/buy");
  EXPECT_EQ(GeneralBagWarpMachine::GetCount(), 1);
  EXPECT_FALSE(Usable("warp_shop/buy"));

  // The list runs from the deepest machine up, so row 0 is the second entry of the save.
  EXPECT_EQ(Text("warp_shop/machine[0]/depth"), "120");
  Tap("warp_shop/machine[1]");
  // A second tap on the same row takes the choice back, which disables the go button.
  Tap("warp_shop/machine[1]");
  EXPECT_FALSE(Usable("warp_shop/go"));
  Tap("warp_shop/machine[0]");
  LongPress("warp_shop/go");
  WaitUntil([&] { return CanTap("arrows/down"); });
  EXPECT_EQ(PlayerCell(), Cell(2, -120));
  Wait(1);
  EXPECT_TRUE(playerCameras::Entity().GetCam(playerCameras::CamMode::Ground).priority >
              playerCameras::Entity().GetCam(playerCameras::CamMode::Field).priority);
}

TEST_F(ProgressShopsTest, RecordsSumWithoutOverflowAndQuickTapsEraseTheBestTime) {
  StartPastTutorials([] {
    General().alreadyShowEnding = true;
    General().bestReachTime = NormalReachTime(12'345);
    auto& ores = SaveManager::saveDataStatistics->GetOre;
    ores.assign(ores.size(), 0);
    // Three counts at the cap of 999,999,999 add up to 2,999,999,997, more than a signed 32-bit
    // integer can hold, so the sum needs a wider type.
    ores[1] = ores[2] = ores[3] = kCountCap;
  });
  EnterBuilding(sites::kStatistics);
  EXPECT_EQ(Text("statistics/ores/value"), "2999999997");
  Tap("statistics/tab_1");
  const auto tap = [&](int times) {
    for (int i = 0; i < times; ++i) Tap("statistics/best_time");
  };
  // The window needs 20 quick taps. The pause resets the count, so 19 and 19 do not add up to 38;
  // the single tap after them makes the twentieth.
  tap(19);
  Wait(1.1f);
  tap(19);
  EXPECT_TRUE(Hidden("statistics/reset_window"));
  tap(1);
  Wait(0.5f);
  Hold("reset_window/erase", 2.2f);
  EXPECT_FALSE(General().bestReachTime.RecordSetted());
}

TEST_F(ProgressShopsTest, RuinUpgradesWaitForTheirTutorials) {
  StartPastTutorials([] {
    SaveManager::saveDataRuin->ruinCoinSum = 120;
    TutorialManager::TutorialPlayed(TutorialName::HaniwaEncha) = false;
  });
  EnterBuilding(sites::kUpgradeRuin);
  EXPECT_FALSE(Usable("upgrade_ruin/coin_smith/buy"));
  LongPress("upgrade_ruin/totem_slot/buy");
  EXPECT_EQ(SaveManager::saveDataRuin->ruinUpgradeLvList, (std::array{0, 1, 0, 0}));
  // The totem slot cost 80 of the 120 coins. With the 40 left, the enhancement can still be
  // bought.
  EXPECT_EQ(GeneralBagRuinCoin::GetSum(), 40);
  EXPECT_FALSE(Usable("upgrade_ruin/haniwa_slot/buy"));
  EXPECT_TRUE(Usable("upgrade_ruin/enhance/buy"));
}

}  // namespace
}  // namespace game
