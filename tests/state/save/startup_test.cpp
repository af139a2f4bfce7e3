/*
 * Follows a launch from the loaded files to the first frames: what a new game holds, how older
 * saves are fitted, how an interrupted run is credited, and what the error log keeps. Launch only
 * loads, while Boot also runs the two frames in which the run is credited, so the choice between
 * them matters in each test. Files are put in place before the launch. Quit, Kill and Restart then
 * decide what reaches the disk for the next one.
 */
#include "core/data/common/common_data.hpp"
#include "engine/frame.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/input_feed.hpp"
#include "save_test.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/save/save_limits.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {
namespace {

using testing::ElementsAre;

using Startup = SaveTest;

TEST_F(Startup, ANewGameHasOneEquippedGimloAndALitSurface) {
  Boot();
  EXPECT_THAT(Bag().GimloInfoList, ElementsAre(CommonData::Entity().GetEquipGimlo(0, 0)));
  // Height falls from 0 downwards, so -1 is near the surface. The two outermost columns, 28 and
  // -28, stand for the full width.
  const auto& shadows = StageManager::CurrentGroundOtherSaveData().shadowsInfo;
  EXPECT_EQ(shadows.Access(28, -1), ShadowType::Light);
  EXPECT_EQ(shadows.Access(-28, -3), ShadowType::HalfDark);
  EXPECT_EQ(shadows.Access(-28, -4), ShadowType::Dark);
}

// The texts have short lists, indexes without items and two gimlos claiming the same slot.
// Everything is checked after Launch, so the fitting has to be done while loading, before any
// frame.
TEST_F(Startup, AnOlderSaveIsFittedToThisVersion) {
  PutText<SaveDataStatistics>(R"({"GetAmulets":[0,4]})");
  PutText<SaveDataGeneral>(
      R"({"TutorialPlayed":[true],"oreBlessLvs":[],"UpgradeLvList":[0,2],)"
      R"("DepthRewardReceivedCount":15,"mysetInfos":[{"setGimloIndexList":[1,2,-7],)"
      R"("setHaniwaIndexList":[0],"setTotemIDList":[1,999],"setAmuletIndex":0}]})");
  PutText<SaveDataBag>(
      R"({"OreCounts":[0,7],"GimloCaseInfoList":[{"baseCost":1,"gridNums":[3]}],"GimloInfoList":[)"
      R"({"UsedOresID":[1],"Rank":1,"equipStats":22},{"UsedOresID":[1],"Rank":2,"equipStats":22}]})");
  Launch();

  const size_t ores = SaveLimits::Current().ores;
  EXPECT_EQ(Bag().OreCounts.size(), ores);
  EXPECT_EQ(Bag().OreCounts[1], 7);
  EXPECT_EQ(General().oreBlessLvs.size(), ores);
  EXPECT_EQ(SaveManager::saveDataStatistics->GetAmulets.size(), ores);

  ASSERT_EQ(Bag().GimloInfoList.size(), 3u);
  // Both gimlos in the file have equipStats 22; the second is the one that counts as worn. Nothing
  // filled the first slot, so a gimlo for it is added behind them as the third entry.
  EXPECT_EQ(CommonData::Entity().GetEquipGimlo(1, 2), Bag().GimloInfoList[1]);
  EXPECT_EQ(CommonData::Entity().GetEquipGimlo(0, 0), Bag().GimloInfoList[2]);
  // The cases were read from the bag's file, but after loading they live in a save of their own
  // and the bag's list is empty.
  EXPECT_TRUE(Bag().GimloCaseInfoList.empty());
  EXPECT_EQ(SaveManager::saveDataBagGimloCase->GimloCaseInfoList.size(), 1u);

  const MysetInfo& preset = General().mysetInfos.at(0);
  // Lists are filled up with -1 to their full length, and entries that point at nothing become -1.
  // Index 2 goes too, although the list ends up with three gimlos: the file had only 0 and 1.
  EXPECT_THAT(preset.setGimloIndexList, ElementsAre(1, -1, -1, -1, -1, -1));
  EXPECT_THAT(preset.setHaniwaIndexList, ElementsAre(-1, -1));
  EXPECT_THAT(preset.setTotemIDList, ElementsAre(1, -1, -1));
  EXPECT_EQ(preset.setAmuletIndex, -1);

  // The file marks one tutorial as played; the second is Upgrade, checked on the next line.
  EXPECT_EQ(std::ranges::count(General().TutorialPlayed, true), 2);
  EXPECT_TRUE(General().TutorialPlayed.at(static_cast<int>(TutorialName::Upgrade)));
  // The exchange hands back the corrected 12 and puts 15 in its place. That 15 survives the
  // restart, which shows that the correction is made once and not at every load.
  EXPECT_EQ(std::exchange(General().DepthRewardReceivedCount, 15), 12);
  host_.Restart();
  EXPECT_EQ(General().DepthRewardReceivedCount, 15);
}

TEST_F(Startup, WhatACutOffRunLeftIsCreditedExactlyOnce) {
  Boot();
  runBag_ = {.coins = 40, .oreIDs = {2, 2, 5}, .boxes = {{BoxRank::Silver, -30}}, .ruinCoins = 3};
  Bag().tempSmithGimloActive = true;
  Bag().tempGimloOnSmith = std::make_shared<GimloInfo>(*Bag().GimloInfoList[0]);
  // The copy comes from the equipped gimlo, so it is unequipped to keep two from claiming one
  // slot.
  Bag().tempGimloOnSmith->Unequip();
  // One below the limit of 9,999,999 with 5 in the overflow: at the next credit one moves over and
  // 4 stay.
  Bag().OreCounts[4] = 9'999'998;
  Bag().OreCountsOver[4] = 5;
  SaveManager::saveDataGroundOtherRuin->storedCurse = 2;
  host_.Quit();
  // Emptied so that the next launch can get the run only from the files.
  runBag_ = {};

  // A launch that ends before the credit must keep the run for the next.
  Launch();
  // A single frame, one fewer than Boot runs.
  host_.Step();
  host_.Quit();

  // The first round credits the run and the second must find the same totals. shown_ still holds
  // three ores from the first round, so a size of 0 means an empty bag was really handed over.
  for (const size_t oresShown : {3, 0}) {
    Boot();
    EXPECT_EQ(shown_.oreIDs.size(), oresShown);
    EXPECT_EQ(Bag().CoinCount, 40);
    EXPECT_EQ(Bag().OreCounts[2], 2);
    EXPECT_EQ(Bag().BoxInfoList.size(), 1u);
    EXPECT_EQ(SaveManager::saveDataRuin->ruinCoinSum, 3);
    EXPECT_EQ(Bag().GimloInfoList.size(), 2u);
    EXPECT_EQ(Bag().OreCounts[4], 9'999'999);
    EXPECT_EQ(Bag().OreCountsOver[4], 4);
    EXPECT_EQ(SaveManager::saveDataGroundOtherRuin->storedCurse, 0);
    EXPECT_GT(SaveManager::saveDataGroundOtherRuin->curseEXP, 0);
    host_.Quit();
  }
}

// The pause writes the run with its 40 coins, then the coins move into the bag. Saving the bag
// must also replace the stored run, because Kill leaves no later chance; otherwise the next launch
// would add them again and show 80.
TEST_F(Startup, ARunBankedAfterAPauseIsNotCreditedAgain) {
  Boot();
  runBag_.coins = 40;
  GameManager::Entity().PauseGameSave();
  Bag().CoinCount = std::exchange(runBag_.coins, 0);
  GameManager::Entity().SaveBagData();
  host_.Kill();
  Boot();
  EXPECT_EQ(Bag().CoinCount, 40);
}

TEST_F(Startup, PlayTimeLeavesOutTheBackground) {
  Launch();
  // The frame of 1.5 seconds is taken as time away and left out. The rest add up to 1.9 seconds,
  // which shows as one.
  for (const float seconds : {1.5f, 0.6f, 0.6f, 0.7f}) RunFrame(seconds);
  EXPECT_EQ(SaveManager::saveDataStatistics->playTime.GetTimeStr(), "0:00:01");
}

TEST_F(Startup, ErrorsAreKeptForThisLaunchAndTheNext) {
  Boot();
  Log::Warning("harmless");
  // A warning leaves the stored text untouched; only the error after it is kept.
  EXPECT_EQ(Preferences::GetString("NowError"), "nodata");
  Log::Error("first");
  host_.Kill();

  Launch();
  std::string longMessage;
  for (int i = 0; i < 4000; ++i) longMessage += "土";
  Log::Write(LogLevel::Exception, longMessage);
  host_.Step();
  const std::string opening = "backUp:0::onLoad:0::NoData:0\nlogText:";
  EXPECT_EQ(Preferences::GetString("PreError"), opening + "firstLogType:ErrorstackTrace:");
  // The limit is 3,000 characters, not bytes. The opening has one byte per character and the
  // repeated letter three in UTF-8, hence the factor. Cutting by bytes could split a letter.
  EXPECT_EQ(Preferences::GetString("NowError"),
            opening + longMessage.substr(0, 3 * (3000 - opening.size())));
  ExpectLogged("first");
  ExpectLogged("土");
}

TEST_F(Startup, TwentyQuickTapsRevealTheLog) {
  Boot();
  const getWarning& log = *Scene::Find<getWarning>();
  // Presses and releases at the same point, with a few frames between taps, and tells whether the
  // log is visible afterwards. It doesn't reset the count, so calls in a row add up.
  const auto revealedAfter = [&](int taps) {
    for (; taps > 0; --taps) {
      InputFeed::FingerDown(0, Screen::RectOf(*log.activeOb).Centre());
      InputFeed::FingerUp(0, Screen::RectOf(*log.activeOb).Centre());
      host_.Step(3);
    }
    return log.text->IsEnabled();
  };
  EXPECT_FALSE(revealedAfter(19));
  // The pause makes the count start again; without that, the next 19 taps would reach 38 and
  // reveal the log too early.
  host_.Advance(2);
  EXPECT_FALSE(revealedAfter(19));
  EXPECT_TRUE(revealedAfter(1));
}

}  // namespace
}  // namespace game
