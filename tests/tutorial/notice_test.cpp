/*
 * Queues discoveries, tutorials, new cases and new amulets, then presses through the cards as a
 * player would. The managers hand their cards to one shared ScreenTopNoticeManager, which shows
 * them one at a time with the game's time scale at 0. PressThrough turns the order of the cards
 * into a string of letters, so a whole queue can be compared at once. Other tests measure how long
 * a button is held back, or skip the cards through the settings.
 */
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "engine/audio/audio.hpp"
#include "engine/base/random.hpp"
#include "engine/time/clock.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/driver_test.hpp"
#include "support/game/notice_stage.hpp"
#include "support/game/sample_amulet.hpp"
#include "tutorial/notices/get_amulet_manager.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/window/tutorial.hpp"

namespace game {
namespace {

using Bonus = AmuletInfo::BonusEffectType;
using Curse = AmuletInfo::CurseState;

class NoticeTest : public DriverTest {
 protected:
  NoticeTest() { Start(BuildNoticeStage); }

  static bool Busy() { return ScreenTopNoticeManager::Entity().WhileAnim(); }

  /// Presses on until no notice is left, and returns what was pressed, a letter each.
  std::string PressThrough() {
    constexpr std::pair<const char*, char> kButtons[] = {{"discovery/close", 'D'},
                                                         {"tutorial/advance", 'T'},
                                                         {"got_case/close", 'C'},
                                                         {"got_amulet/close", 'A'}};
    std::string pressed;
    // The limit of 100 rounds ends the loop if a card can't be dismissed, so the test fails on its
    // expectations instead of hanging.
    for (int round = 0; Busy() && round < 100; ++round) {
      Wait(0.5f);
      for (const auto& [button, letter] : kButtons) {
        if (!CanTap(button)) continue;
        // Whichever card is open, the game must stand still by the time its button can be pressed.
        EXPECT_EQ(Clock::TimeScale(), 0);
        Tap(button);
        pressed += letter;
        Wait(0.4f);
      }
    }
    return pressed;
  }

  float SecondsUntilPressable(const char* button) {
    // Real time is needed here, because the game's time scale is 0 while a card is open.
    const double start = Clock::RealNow();
    WaitUntil([&] { return CanTap(button); });
    return static_cast<float>(Clock::RealNow() - start);
  }
};

TEST_F(NoticeTest, NoticesWaitTheirTurnByKindAndLeaveTheGameRunning) {
  // This amulet finds the queue empty and opens at once, which is why it comes first although its
  // kind is served last.
  GetAmuletManager::Entity().PlayGetAmulet(SampleAmulet(Bonus::None));
  GetAmuletManager::Entity().PlayGetAmulet(SampleAmulet(Bonus::Totem));
  GetOreTreeCaseManager::Entity().PlayGetOreTreeCase(OreTreeCaseCreator::CreateOreTreeCase(12));
  TutorialManager::PlayTutorial(TutorialName::Start, 0);
  NewDiscoveryManager::Entity().PlayDiscovery(1, true);
  NewDiscoveryManager::Entity().PlayDiscovery(0, false);
  // Both amulets are in the save data before any card has been closed, so storing them doesn't
  // depend on the player's presses.
  EXPECT_EQ(SaveManager::saveDataBag->AmuletInfoList.size(), 2u);

  // After the first amulet come the two discoveries, the three pages of the Start tutorial, the
  // case and the second amulet: the waiting kinds are served in the reverse of the order they were
  // queued in.
  EXPECT_EQ(PressThrough(), "ADDTTTCA");
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(ScreenCover::IsActive());
}

TEST_F(NoticeTest, AnOreWindowHoldsItsButtonBackAndItsGroupUntilThatWasTaught) {
  NewDiscoveryManager::Entity().PlayDiscovery(2, true);
  EXPECT_NEAR(SecondsUntilPressable("discovery/close"), 2.05f, 0.1f);
  EXPECT_EQ(Text("discovery/ore/name"), OreDataList::Get(2)->DataName());
  EXPECT_TRUE(Hidden("discovery/group"));
  PressThrough();

  // TutorialPlayed returns a reference into the record, so the assignment marks the lesson as
  // taught without playing it.
  TutorialManager::TutorialPlayed(TutorialName::EnchantGroup) = true;
  NewDiscoveryManager::Entity().PlayDiscovery(3, true);
  WaitUntilShown("discovery/group");
  EXPECT_TRUE(Hidden("discovery/enchant"));
}

TEST_F(NoticeTest, ATapThatKeepsUpARunOfTapsLeavesACardOpen) {
  NewDiscoveryManager::Entity().PlayDiscovery(2, true);
  TutorialManager::PlayTutorial(TutorialName::Start, 0);
  for (const char* button : {"discovery/close", "tutorial/advance"}) {
    WaitUntil([&] { return CanTap(button); });
    // The card has come up under a player still tapping the arrows.
    Tap(Vec2(540, 300));
    // Only 0.1 seconds separate this tap from the one beside the button, so it counts as part of
    // the same run and is ignored. The later tap follows a pause of 0.5 seconds and is accepted.
    Wait(0.1f);
    Tap(button);
    Wait(0.5f);
    EXPECT_TRUE(CanTap(button)) << button;
    Tap(button);
    Wait(0.4f);
    EXPECT_FALSE(CanTap(button)) << button << " answers a tap after a pause";
  }
  PressThrough();
}

TEST_F(NoticeTest, ACriticalEnchantQueuesItsTutorialBehindItself) {
  NewDiscoveryManager::Entity().PlayDiscovery(7, false);
  // The tutorial counts as played as soon as it is queued, while the discovery is still on screen.
  EXPECT_TRUE(TutorialManager::TutorialPlayed(TutorialName::CriticalHit));
  EXPECT_EQ(ScreenTopNoticeManager::Entity().GetIdleTutorialCount(), 1);
  EXPECT_TRUE(PressThrough().starts_with("D"));
}

TEST_F(NoticeTest, ATutorialWithoutAWindowDoesNotHoldBackLaterNotices) {
  // The test means something only as long as this tutorial has no window, so that is asserted
  // first.
  ASSERT_EQ(TutorialManager::Entity().tutorial->GetTargetWindow(TutorialName::TimeAttack), nullptr);
  NewDiscoveryManager::Entity().PlayDiscovery(1, true);
  TutorialManager::PlayTutorial(TutorialName::TimeAttack, 0);
  GetAmuletManager::Entity().PlayGetAmulet(SampleAmulet(Bonus::None));
  EXPECT_EQ(PressThrough(), "DA");
  ExpectLogged("対象のTutorialWindowがありません");
}

TEST_F(NoticeTest, ACursedAmuletPosesAsAnotherYetIsTheOneMarkedAsFavourite) {
  const AmuletPtr amulet = SampleAmulet(Bonus::Totem, Curse::Curse);
  // The decoy draws for its look alone; with this seed it draws an effect tile.
  uint64_t seed = 1;
  while (RandomStream(~seed).Int(0, 2) != 1) ++seed;
  // Seeding has to come before the amulet is played, so that the decoy's draw starts from the
  // chosen seed.
  Random::Seed(seed);
  GetAmuletManager::Entity().PlayGetAmulet(amulet);
  Wait(1.2f);
  // During the first phase the card shows the decoy's enchant, though the real amulet carries a
  // totem.
  EXPECT_TRUE(ShowsText(EnchantDataList::Get(0)->DataName()));
  EXPECT_TRUE(Hidden("got_amulet/cursed"));

  // The 1.2 seconds already waited are added back: if the button comes 4.35 seconds from now, the
  // total is 5.55 since the card was queued.
  EXPECT_NEAR(1.2f + SecondsUntilPressable("got_amulet/close"), 5.55f, 0.15f);
  EXPECT_TRUE(Shown("got_amulet/cursed"));
  EXPECT_TRUE(Hidden("got_amulet/bonus/enchant"));
  EXPECT_TRUE(Hidden("got_amulet/skull"));
  Tap("got_amulet/favourite");
  EXPECT_TRUE(amulet->Favorite());
  EXPECT_EQ(Audio::PlayCount("effects/set_favorite"), 1);
  // The list holds the cursed amulet alone, so the decoy was never stored.
  EXPECT_EQ(SaveManager::saveDataBag->AmuletInfoList, std::vector{amulet});
}

TEST_F(NoticeTest, TheSkipSettingsPlayThePopUpsAndStopNothing) {
  SaveManager::saveDataSetting->skipGetAmuletWindow = true;
  SaveManager::saveDataSetting->skipGetVesselWindow = true;
  int popUps = 0;
  // The short displays are plain callbacks, replaced here by counters. They refer to a local
  // variable, so they are valid only within this test.
  GetAmuletManager::Entity().getAmuletShortDisplay = [&](const AmuletInfo&) { ++popUps; };
  GetOreTreeCaseManager::Entity().getVesselShortDisplay = [&] { ++popUps; };
  const OreTreeCasePtr treeCase = OreTreeCaseCreator::CreateOreTreeCase(12);

  GetAmuletManager::Entity().PlayGetAmulet(SampleAmulet(Bonus::None));
  GetOreTreeCaseManager::Entity().PlayGetOreTreeCase(treeCase);
  EXPECT_EQ(popUps, 2);
  // Skipping the window must not lose the item: an index of 0 or more shows that the case is in
  // the list.
  EXPECT_GE(treeCase->InListIndex(), 0);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace game
