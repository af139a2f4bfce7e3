/*
 * Checks what players get from identifying artifacts, first by calling the creator and the batch
 * routine directly, then by tapping through the building's screens. Where a result hangs on random
 * draws, the test scripts them just before the step that uses them, in the order in which the game
 * asks for them. The tests share no objects but work on the save: they prepare bags, totem counts,
 * used enchants and played lessons, then read back what changed, in two tests after a restart in
 * mid-reveal.
 */
#include <gtest/gtest.h>

#include "base/buildings/building_sites.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/artifact_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ruin_samples.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/artifacts/artifact_menu.hpp"
#include "workshop/artifacts/artifact_rewards.hpp"
#include "workshop/artifacts/totem_lv_anim.hpp"

namespace game {
namespace {

const TotemData* Totem(int id) { return TotemDataList::Get(id); }

class ArtifactsTest : public GameTest {
 protected:
  // The page is found without entering the building, so a test can create artifacts right after
  // the start.
  artifactCreator& Creator() { return Find<artifactCreator>("pages/artifacts"); }
};

// Each result is the number of bars and how many are filled. Levels come at 5, 15 and 30 copies in
// all, so 29 copies fill 29 - 15 = 14 of 15 bars. From 30 copies on the meter stays full.
TEST(TotemMeterTest, HasOneBarForEachCopyThatTheNextLevelNeeds) {
  const std::pair<int, totemLvAnim::BarFill> cases[] = {
      {0, {5, 0}},    {4, {5, 4}},    {5, {10, 0}},  {15, {15, 0}},
      {29, {15, 14}}, {30, {15, 15}}, {99, {15, 15}}};
  for (const auto& [count, meter] : cases)
    EXPECT_EQ(totemLvAnim::GetBarFillNum(count), meter) << count;
}

TEST_F(ArtifactsTest, RollsFollowTheGhostTheLevelAndWhatThePlayerHas) {
  StartPastTutorials();
  GeneralBagTotem::Add(Totem(1), 1);
  GeneralBagTotem::Add(Totem(2), 30);
  // The last draw of each script decides on one extra copy, given when the draw is not above the
  // level: 20 at level 20 brings it, 21 does not. Without it the count is the rank plus one, so
  // rank Two gives 3, or 4 with the extra.
  const struct {
    std::vector<int> draws;
    GhostRank rank;
    int level, totem, count;
  } totems[] = {{{0, 1}, GhostRank::Zero, 0, 0, 1},
                {{1, 1, 20}, GhostRank::One, 20, 1, 3},
                {{1, 2, 2, 21}, GhostRank::Two, 20, 2, 3},
                // A draw past the top of its range takes the top: from level 60 on it is sure.
                {{2, 2, 5, 61}, GhostRank::Two, 60, 5, 4}};
  for (const auto& c : totems) {
    Random::ScriptInts(c.draws);
    const IdentifyData data = Creator().CreateArtifact({ArtifactType::Totem, c.rank, c.level});
    EXPECT_EQ(data.totemData, Totem(c.totem));
    EXPECT_EQ(data.totemCount, c.count);
  }

  SaveManager::saveDataStatistics->EnchantUsedStatistics[4] = true;
  // The draws are 100, the enchant and the body. The head is given in the request, so none is
  // drawn for it. Enchant 4 is kept because it is marked as used.
  Random::ScriptInts({100, 4, 7});
  const HaniwaPtr known =
      Creator()
          .CreateArtifact({ArtifactType::Haniwa, GhostRank::Two, 12, HaniwaHeadDataList::Get(3)})
          .haniwaInfo;
  EXPECT_EQ(std::tuple(known->baseLv, known->headID, known->bodyID, known->hasBEn),
            std::tuple(12, 3, 7, true));
  EXPECT_EQ(known->bEn, EnchantStats(4, 3));
  // Enchant 5 has not been used, so the haniwa comes without a bonus. Its draw is still consumed,
  // which keeps 2 for the head and 6 for the body.
  Random::ScriptInts({100, 5, 2, 6});
  const HaniwaPtr unused =
      Creator().CreateArtifact({ArtifactType::Haniwa, GhostRank::Two, 12}).haniwaInfo;
  EXPECT_EQ(std::tuple(unused->headID, unused->bodyID, unused->hasBEn), std::tuple(2, 6, false));
}

TEST_F(ArtifactsTest, TheLessonOnPartsWaitsForAThirdHaniwaAndUntilThenNoBonusEnchantIsKept) {
  constexpr TutorialName kLesson = TutorialName::HaniwaParts;
  StartPastTutorials([] {
    // With every enchant used, only the unplayed lesson can explain a missing bonus.
    UseEveryEnchant();
    // This one counts too, so the two artifacts bring the second and the third haniwa.
    GiveHaniwa(0, 0);
    GiveArtifacts(ArtifactType::Haniwa, 2, GhostRank::Two, 20);
    TutorialManager::TutorialPlayed(kLesson) = false;
  });
  EnterBuilding(sites::kArtifactOpen);
  Random::ScriptInts({100, 5, 2, 6});  // A bonus enchant is drawn.
  Tap("single/tap");
  Wait(2.5f);
  EXPECT_FALSE(GeneralBagHaniwa::HaniwaBag().back()->hasBEn);
  EXPECT_FALSE(TutorialManager::TutorialPlayed(kLesson)) << "two haniwa";
  TapWhenReady("single/next");
  TapWhenReady("single/tap");
  WaitUntil([] { return TutorialManager::TutorialPlayed(kLesson); });
}

TEST_F(ArtifactsTest, ABatchListsNewTotemsLevelsAndSurplusCoins) {
  StartPastTutorials();
  UseEveryEnchant();
  GeneralBagTotem::Add(Totem(3), 27);
  GiveArtifacts(ArtifactType::Totem, 4, GhostRank::Two, 60);
  GiveArtifacts(ArtifactType::Haniwa, 3);
  // The three haniwa take 3, 3 and 4 draws. The last one starts with 100 and has an enchant drawn
  // as well.
  Random::ScriptInts({3, 3, 1, 3, 3, 1, 1, 1, 1, 1, /* haniwa */ 1, 0, 0, 1, 1, 1, 100, 0, 2, 2});
  const BatchRewards rewards =
      IdentifyBatch(Creator(), ItemList<ArtifactInfo>(GeneralBagArtifact::BagList()));

  // Each of the four artifacts gives 3 + 1 copies at rank Two and level 60, and two of them go to
  // each totem.
  EXPECT_EQ(rewards.totems, (std::vector<TotemAnimInfo>{{Totem(1), 8}, {Totem(3), 8}}));
  // The number is the level reached. Eight copies take totem 1 from not found to level 0 and on to
  // level 1, while 27 + 8 = 35 copies take totem 3 past the 30 of its top level.
  EXPECT_EQ(rewards.unlocks,
            (std::vector<TotemAnimInfo>{{Totem(1), 0}, {Totem(1), 1}, {Totem(3), 3}}));
  // Copies past 30 turn into 6 coins each: 5 * 6 = 30.
  EXPECT_EQ(rewards.ruinCoins, 30);
  EXPECT_EQ(GeneralBagRuinCoin::GetSum(), 30);
  EXPECT_EQ(GeneralBagTotem::GetCount(Totem(3)), 35);
  const auto& bag = GeneralBagHaniwa::HaniwaBag();
  ASSERT_EQ(bag.size(), 3u);
  // The list has its own order: the last haniwa found comes first, the other two follow as they
  // were found.
  EXPECT_EQ(rewards.haniwas, (ItemList<HaniwaInfo>{bag[2], bag[0], bag[1]}));
  EXPECT_FALSE(GeneralBagArtifact::NotEmpty());
}

TEST_F(ArtifactsTest, QuittingDuringTheRevealKeepsTheCopiesAndTheirRuinCoins) {
  StartPastTutorials([] {
    GeneralBagTotem::Add(Totem(0), 29);
    GiveArtifacts(ArtifactType::Totem, 2, GhostRank::Two);
  });
  EnterBuilding(sites::kArtifactOpen);
  Random::ScriptInts({0, 0});
  Tap("single/tap");
  Restart();
  // The tap itself grants everything, before the reveal has played: 29 + 3 = 32 copies, of which 2
  // are surplus and pay 2 * 6 = 12 coins.
  EXPECT_EQ(GeneralBagTotem::GetCount(Totem(0)), 32);
  EXPECT_EQ(GeneralBagRuinCoin::GetSum(), 12);

  EnterBuilding(sites::kArtifactOpen);
  Random::ScriptInts({0, 0, 0});
  Tap("single/tap");
  // All 3 copies are surplus now, so 3 * 6 = 18 coins appear.
  WaitUntil([&] { return Count("info/coins/coin") == 18; });
  WaitUntil([&] { return CanTap("menus/back"); });
  EXPECT_EQ(GeneralBagRuinCoin::GetSum(), 30) << "the meter must not pay again";
  EXPECT_FALSE(CanTap("single/next"));
}

TEST_F(ArtifactsTest, TheQuickRevealIsOfferedAfterSixClearsAndShowsEveryLine) {
  StartPastTutorials([] {
    SaveManager::saveDataRuin->ruinClearCounts[0] = 5;
    GiveArtifacts(ArtifactType::Haniwa, 2);
  });
  EnterBuilding(sites::kArtifactOpen);
  EXPECT_TRUE(Hidden("single/speed"));
  // The clears of all ruins count together: 5 + 1 makes six.
  SaveManager::saveDataRuin->ruinClearCounts[1] = 1;
  Tap("single/tap");
  Wait(2.5f);
  // After 2.5 seconds a normal reveal is still running. The quick one below gets the same time and
  // must already show the body's value.
  EXPECT_FALSE(CanTap("single/next"));
  TapWhenReady("single/next");

  TapWhenReady("single/speed");
  TapWhenReady("single/tap");
  Wait(2.5f);
  EXPECT_TRUE(Shown("info/body_stat/value"));
  Tap("info/favourite");
  EXPECT_TRUE(GeneralBagHaniwa::Get(1)->Favorite());
  EXPECT_TRUE(SaveManager::saveDataSetting->SpeedyOpenArtifact);
}

TEST_F(ArtifactsTest, AHundredAreIdentifiedAtOnceWhenEveryLessonIsKnown) {
  StartPastTutorials([] { GiveArtifacts(ArtifactType::Totem, 124); });
  TutorialManager::TutorialPlayed(TutorialName::HaniwaEncha) = false;
  EXPECT_FALSE(buildingMenu_ArtifactOpen::IsBigHaniwaMode());
  TutorialManager::TutorialPlayed(TutorialName::HaniwaEncha) = true;

  EnterBuilding(sites::kArtifactOpen);
  EXPECT_TRUE(ShowsText("×100"));
  Tap("batch/tap");
  EXPECT_TRUE(Hidden("menus/back"));
  WaitUntilShown("menus/back", 60);
  const std::vector<int>& counts = SaveManager::saveDataRuin->totemCounts;
  // The draws are not scripted, so only the sum over all totems is known: one copy for each
  // artifact.
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 100);
  EXPECT_EQ(GeneralBagArtifact::GetSum(), 24);

  LeaveBuilding();
  // The pile shows 20 figures although 24 artifacts are left.
  EXPECT_EQ(Count("pile/figure"), 20);
  EnterBuilding(sites::kArtifactOpen);
  EXPECT_TRUE(CanTap("single/tap"));
}

TEST_F(ArtifactsTest, QuittingDuringABatchKeepsEitherTheArtifactsOrWhatTheyHeld) {
  constexpr int kCount = buildingMenu_ArtifactOpen::BigHaniwaCount;
  // Both sums are compared together, so a save that holds only part of the exchange fails on
  // either side of it.
  const auto held = [] {
    return std::pair(GeneralBagArtifact::GetSum(), GeneralBagHaniwa::GetContentsSum());
  };
  StartPastTutorials([] { GiveArtifacts(ArtifactType::Haniwa, kCount); });
  EnterBuilding(sites::kArtifactOpen);
  Tap("batch/tap");
  Wait(3);
  Restart();
  EXPECT_EQ(held(), std::pair(kCount, 0));

  EnterBuilding(sites::kArtifactOpen);
  Tap("batch/tap");
  // Once the list shows a haniwa, the exchange must already be in the save.
  WaitUntil([&] { return Count("rewards/list/haniwa") > 0; }, 20);
  Restart();
  EXPECT_EQ(held(), std::pair(0, kCount));
}

}  // namespace
}  // namespace game
