/*
 * Plays the running game through its pause menus and the board beside them, checking what is
 * shown, what can be tapped and whether the clock stands at 0 or 1. Menus are opened by helper
 * steps or straight through the menu manager, and left by the back button or Escape. Where a test
 * needs to know that a warp or a jump was asked for, it replaces the callback with a lambda that
 * records the call. The save test makes file writes fail for a while and then tries again.
 */
#include "base/buildings/building_sites.hpp"
#include "board/item/equip_gimlo_page.hpp"
#include "board/item/item_menu.hpp"
#include "board/services/ads_manager.hpp"
#include "board/services/ads_unit.hpp"
#include "core/links/catalog_links.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/label.hpp"
#include "engine/time/clock.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"
#include "tutorial/notices/new_discovery_manager.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using PauseBoardTest = GameTest;

TEST_F(PauseBoardTest, BackClosesThePageAndThenTheMenuButAJumpAtOnce) {
  StartPastTutorials();
  OpenPauseMenu(*this, "items");
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_FALSE(Shown("arrows/down")) << "the pad is put away under a menu";
  Tap("pause/open_totem");
  EXPECT_TRUE(Hidden("pages/totem")) << "no totem was ever found";
  Tap("pause/open_gimlo");
  EXPECT_TRUE(Hidden("items/buttons"));

  // This first back closes the gimlo page alone: the row of buttons returns and the clock stays at
  // 0. Escape then closes the menu itself.
  PressPauseBack(*this);
  EXPECT_TRUE(Shown("items/buttons"));
  EXPECT_EQ(Clock::TimeScale(), 0);
  HoldKey(Key::Escape);
  Wait(0.3f);
  EXPECT_TRUE(Hidden("pause/contents"));
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_TRUE(CanTap("arrows/down"));

  // A page reached by a jump has no menu to fall back to, so a single back has to close everything
  // and start the clock again.
  SubBoardMenuManager::Entity().JumpToPage<subContetnsEquipGimlo>();
  EXPECT_TRUE(Shown("pause/gimlo"));
  Step(2);
  Tap("pause/back");
  EXPECT_TRUE(Hidden("pause/contents"));
  EXPECT_EQ(Clock::TimeScale(), 1);

  // Closing a menu that is still opening must not leave the screen covered.
  Tap("board/settings");
  SubBoardMenuManager::Entity().ForceCloseAllMenu();
  Wait(0.5f);
  EXPECT_FALSE(ScreenCover::IsActive());
  EXPECT_TRUE(Hidden("pause/contents"));
}

TEST_F(PauseBoardTest, WhatOpensOverAMenuLeavesTheGamePausedUntilTheMenuCloses) {
  StartPastTutorials();
  Wait(1);
  const auto showAd = [](GameDriver& driver) {
    AdsManager::Entity().adsReward->ShowRewardAd([](bool) {});
    driver.WaitUntilShown("services/ad");
  };
  struct Case {
    const char* name;
    const char* menu;
    const char* page;
    // Has to leave nothing open above the menu when it returns, because the loop then presses back
    // until the menu is gone.
    std::function<void(GameDriver&)> openAndClose;
  };
  const std::vector<Case> cases{
      {"a first-time tutorial", "items", "",
       [](GameDriver& driver) {
         // Cleared first so that the tutorial counts as one that was never played.
         TutorialManager::TutorialPlayed(TutorialName::HaniwaDic) = false;
         TutorialManager::PlayTutorial(TutorialName::HaniwaDic, 0);
         driver.WaitUntilShown("tutorial/advance");
         driver.DismissNotices();
       }},
      {"a replayed tutorial", "settings", "tutorials",
       [](GameDriver& driver) {
         driver.Tap("tutorials/Start");
         driver.WaitUntilShown("tutorial/advance");
         driver.DismissNotices();
       }},
      {"a new find", "items", "",
       [](GameDriver& driver) {
         NewDiscoveryManager::Entity().PlayDiscovery(1, true);
         // Waits for the notice to start moving, so that there is something to dismiss.
         driver.WaitUntil([] { return ScreenTopNoticeManager::Entity().WhileAnim(); });
         driver.DismissNotices();
       }},
      {"a skipped ad", "items", "",
       [showAd](GameDriver& driver) {
         showAd(driver);
         driver.Tap("ad/skip");
         driver.WaitUntilGone("services/ad");
       }},
      {"an ad watched to the end", "items", "",
       [showAd](GameDriver& driver) {
         showAd(driver);
         // Nothing is tapped here: the ad runs out and closes by itself, unlike in the case
         // before.
         driver.WaitUntilGone("services/ad");
       }},
  };
  // All cases share one running game, so each must end with the menu closed and the clock at 1
  // before the next one opens its menu. The name in each check tells which case failed.
  for (const Case& c : cases) {
    OpenPauseMenu(*this, c.menu, c.page);
    c.openAndClose(*this);
    Wait(0.5f);
    // Whatever was closed above the menu may not restart the clock, as the menu underneath is
    // still open. Half a second has passed, so a late restart would show here too.
    EXPECT_EQ(Clock::TimeScale(), 0) << c.name;
    while (Shown("pause/contents")) PressPauseBack(*this);
    EXPECT_EQ(Clock::TimeScale(), 1) << c.name;
  }
}

TEST_F(PauseBoardTest, TheBoardFollowsThePlayerAndMakesWayForBuildings) {
  StartPastTutorials([] { EquipGimlo(9999, 0); });
  GeneralBagCoin::AddCoin(250);
  Wait(1.1f);
  EXPECT_EQ(Text("bar/coins"), "250");
  EXPECT_FALSE(CanTap("board/pull"));

  DigDown(2);
  Wait(0.7f);
  EXPECT_FALSE(CanTap("board/items"));
  // The first tap sets the board moving and the second lands during that move. If the second
  // counted as well, it would send the board back and the items button could not be tapped.
  Tap("board/pull");
  Tap("board/pull");
  Wait(0.5f);
  EXPECT_TRUE(CanTap("board/items")) << "the second tap came while the board was moving";

  Go(Direction::Up, 2);
  DismissNotices();
  Wait(1);
  EXPECT_TRUE(CanTap("board/items"));
  EnterBuilding(sites::kEquip);
  EXPECT_FALSE(CanTap("board/items"));
  EXPECT_TRUE(Shown("bar/coins"));
  // The board's own button cannot be tapped inside a building, as checked above, so the menu is
  // opened through its manager. The warp card then offers neither the warp nor the waiting state.
  SubBoardMenuManager::Entity().OpenMenu(Find<subBoardMenu_Item>("pause/items"), 0);
  EXPECT_TRUE(Hidden("warp_home/warp"));
  EXPECT_TRUE(Hidden("warp_home/waiting"));
  PressPauseBack(*this);
  LeaveBuilding();
  TapWhenReady("board/items");

  // The mode changes while the game runs, and the bar has to switch its picture without a restart.
  StageManager::ChangeStageMode(StageMode::Ruin);
  EXPECT_EQ(Find<Image>("bar/wood").GetSprite().Name(), "board/top_bar_ruin");
}

TEST_F(PauseBoardTest, OnlyAnAdWatchedToTheEndWarpsHome) {
  StartPastTutorials();
  int warps = 0;
  // Counts the warp and runs the follow-up at once, with no fade to wait for. The player is not
  // moved, so the test looks at the count and not at the position.
  Find<settingWarp>("warp_home").warpHome = [&](const Action& afterFade) {
    ++warps;
    afterFade();
  };
  Wait(1);
  OpenPauseMenu(*this, "items");
  // Home already, the card offers no ad for a warp that would go nowhere.
  EXPECT_TRUE(Shown("warp_home/at_home"));
  EXPECT_TRUE(Hidden("warp_home/warp"));
  EXPECT_TRUE(Hidden("warp_home/waiting"));
  PressPauseBack(*this);

  // Takes the player away from home, since the card offers the warp only there.
  WarpTo({0, -3});
  TapWhenReady("board/pull");
  OpenPauseMenu(*this, "items");
  EXPECT_TRUE(Hidden("warp_home/at_home"));
  // The warp button is held for 1.2 s instead of tapped. Skipping the ad that follows leaves the
  // count at 0 and the card in its waiting state.
  Hold("warp_home/warp", 1.2f);
  Tap("ad/skip");
  Wait(0.2f);
  EXPECT_EQ(warps, 0);
  EXPECT_TRUE(Shown("warp_home/waiting"));

  PressPauseBack(*this);
  // After the menu has been closed and opened again, the warp button can be held once more, so the
  // skipped ad does not block a second try.
  OpenPauseMenu(*this, "items");
  Hold("warp_home/warp", 1.2f);
  // This time the ad is left to end by itself. Its end brings one warp, closes the menu and sets
  // the clock going.
  WaitUntilGone("services/ad");
  EXPECT_EQ(warps, 1);
  EXPECT_TRUE(Hidden("pause/contents"));
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(PauseBoardTest, ATappedEnchantJumpsWithItsWayBackAndABadLinkDoesNot) {
  StartPastTutorials([] { EquipGimlo(50, 1, {{9, 1}}); });
  std::vector<int> opened;
  // The id is recorded before the checks, so a jump without a way back still counts in the final
  // comparison. A failed ASSERT leaves only this lambda, not the test.
  CatalogJumps::Current().OpenEnchantDic = [&](int id, std::optional<PreWindowInfo> back) {
    opened.push_back(id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SubBoardMenuContentsBase->GetNode().Name(), "gimlo");
  };
  OpenPauseMenu(*this, "items", "gimlo");
  Label& label = Find<Label>("pause/set_0/enchants/text");
  TapLink(label, "9");
  // A large number, a negative one and one that is no number each take the place of the label's
  // text as a link. None of them may reach the callback, so the list still holds just the 9 from
  // the real enchant.
  for (const std::string id : {"9999", "-1", "x"}) {
    label.SetText("<link=\"" + id + "\">name</link>");
    TapLink(label, id);
  }
  EXPECT_EQ(opened, std::vector{9});
}

TEST_F(PauseBoardTest, AFailedManualSaveSaysSoAndCanBeTriedAgain) {
  StartPastTutorials();
  GeneralBagCoin::AddCoin(77);
  Tap("board/save");
  {
    // Every write fails for as long as this object lives. It goes out of scope before the retry,
    // which can then write.
    const FileFaults fullDisk(
        [](FileStep step, const std::string&) { return step == FileStep::Write; });
    TapWhenReady("manual_save/yes");
    WaitUntilShown("manual_save/failed");
    ExpectLogged("No space left");
  }
  EXPECT_TRUE(CanTap("manual_save/failed/close"));
  // Retries straight from the failure notice, without closing it first.
  Tap("manual_save/retry");
  WaitUntilShown("manual_save/done");
  // Loads the bag again instead of looking at the one in memory, so the 77 coins must have reached
  // storage.
  EXPECT_EQ(SaveManager::Load<SaveDataBag>().CoinCount, 77);
  Tap("manual_save/done/close");
  WaitUntilGone("manual_save/panel");
}

}  // namespace
}  // namespace game
