/*
 * Uses the cheat, progress, stage and probe tools in a running game and checks what they change in
 * the saves, the bags and the log. Each test starts the game with the tools, switches one on or
 * runs one of its buttons, and then reads the game's state directly. Several tests hold references
 * into the live save data, so later changes show through them without another lookup. Exact
 * matches on the log need it to hold nothing from an earlier step.
 */
#include <gmock/gmock.h>

#include "core/data/common/common_data.hpp"
#include "developer_test.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/time/clock.hpp"
#include "ground/blocks/block_dps_checker.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {
namespace {

using testing::Each;

TEST_F(DeveloperTest, CheatButtonsGrantItemsAndStepTheSpeed) {
  StartWithTools([] { SaveManager::saveDataGeneral->ReachHeightRecord = -7; });
  SwitchToolOn(*this, "Cheats", "debugButtons");
  Tap("cheats/fold");
  for (const char* name : {"getCoin", "getOre", "getGimlo", "getGimloCase", "getHaniwa", "save"}) {
    TapWhenReady(std::string("cheats/") + name);
  }
  OpenTool(*this, "Cheats", "debugButtons");
  Type("dev_panel/getHaniwa.getCount", "5");
  // The tap above gave one and this gives five more, hence the sum of 6 below.
  Run("Cheats", "debugButtons", "getHaniwa.GetCount");

  EXPECT_EQ(GeneralBagCoin::GetCoinCount(), 1000);
  EXPECT_THAT(SaveManager::saveDataBag->OreCounts, Each(100));
  EXPECT_EQ(GeneralBagGimlo::GetContentsSum(), 2);
  EXPECT_EQ(GeneralBagGimloCase::GetContentsSum(), 1);
  EXPECT_EQ(GeneralBagHaniwa::GetContentsSum(), 6);
  EXPECT_EQ(SaveManager::saveDataGeneral->ReachHeightRecord, -7);
  // Load reads the stored save rather than the live one, so this shows that the "save" button
  // wrote the coins.
  EXPECT_EQ(SaveManager::Load<SaveDataBag>().CoinCount, 1000);

  // The speed starts at 1, rises by one with each tap and wraps from 10 to 1, which leaves time at
  // its normal pace for the wait below.
  for (const int speed : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}) {
    Tap("cheats/speed");
    EXPECT_EQ(Text("cheats/speed"), std::to_string(speed));
    EXPECT_EQ(Clock::TimeScale(), speed);
  }
  Tap("cheats/review");
  WaitUntil([&] { return Logged("endShowTry"); });
}

TEST_F(DeveloperTest, APresetKeepsItsOrbLevelsButNotItsGimloOverARestart) {
  StartWithTools();
  Run("Cheats", "debugStageValue", "GimloStrongCritical");
  // The preset's gimlo is equipped without replacing the one in the bag, so after the restart the
  // slot holds the bag's first gimlo again.
  EXPECT_EQ(CommonData::Entity().GetEquipGimlo(0, 0)->Atk, 500);
  Restart();
  EXPECT_THAT(SaveManager::saveDataGeneral->EndOrbShopLvList, Each(testing::Gt(0)));
  EXPECT_EQ(CommonData::Entity().GetEquipGimlo(0, 0), GeneralBagGimlo::Get(0));
}

TEST_F(DeveloperTest, ProgressPanelsSetOneRecordOrAll) {
  StartWithTools();
  SwitchToolOn(*this, "Cheats", "oreTreeDebugWindow");
  // A null value leaves the value field alone, for the buttons that need only an id.
  const auto enter = [this](const std::string& panel, const char* id, const char* value,
                            const char* button) {
    Type("progress/" + panel + "/id", id);
    if (value) Type("progress/" + panel + "/value", value);
    Tap("progress/" + panel + "/" + button);
  };
  const std::vector<int>& levels = SaveManager::saveDataGeneral->oreBlessLvs;
  // Here id 0 stands for all the blessings, while the enchants below use -1 for all and 0 for a
  // single one.
  enter("blessings", "0", "4", "set");
  EXPECT_EQ(Text("blessings/readout"), "すべての加護をレベル4に設定");
  // Empty, negative and too large for a 32-bit int: each is refused and leaves the levels at 4.
  for (const char* bad : {"", "-1", "99999999999"}) {
    enter("blessings", "2", bad, "set");
    EXPECT_EQ(Text("blessings/readout"), "エラー");
  }
  EXPECT_THAT(levels, Each(4));

  enter("ores", "2", "77", "set");
  EXPECT_EQ(GeneralBagOre::GetOreCount(2), 77);
  EXPECT_EQ(GeneralBagOre::GetOreCount(1), 0);
  enter("enchants", "-1", nullptr, "unlock");
  enter("enchants", "0", nullptr, "lock");
  const std::vector<bool>& met = SaveManager::saveDataStatistics->EnchantUsedStatistics;
  EXPECT_EQ(std::ranges::count(met, false), 1);
  enter("totems", "1", nullptr, "unlock");
  EXPECT_EQ(SaveManager::saveDataRuin->totemCounts[1], 999);
}

TEST_F(DeveloperTest, DroppingOreTreeCasesLeavesNothingPointingAtThem) {
  StartWithTools();
  SwitchToolOn(*this, "Cheats", "oreTreeDebugWindow");
  Type("progress/cases/count", "3");
  // Both buttons must clear the cases, so each pass adds three, equips one and points a set at
  // another. The relock comes last because the tutorial check after the loop depends on it.
  for (const char* button : {"progress/cases/delete", "progress/relock"}) {
    Tap("progress/cases/add");
    Step();
    EXPECT_EQ(Text("cases/readout"), "3個");
    OreTreeCaseSetInfo::Equip(GeneralBagOreTreeCase::GetCase(1));
    MysetManager::GetMySet(0).setOreTreeCaseIndex = 2;
    Tap(button);
    EXPECT_EQ(GeneralBagOreTreeCase::GetContentsSum(), 0);
    EXPECT_FALSE(OreTreeCaseSetInfo::IsEquipped());
    EXPECT_EQ(MysetManager::GetMySet(0).setOreTreeCaseIndex, MysetInfo::NotSetNum);
  }
  // The enum value serves as a count: as many tutorials stay played as there are values before
  // this one.
  EXPECT_EQ(std::ranges::count(SaveManager::saveDataGeneral->TutorialPlayed, true),
            static_cast<int>(TutorialName::OreTreeFirstIntro));
  Tap("progress/warp");
  EXPECT_EQ(PlayerCell(), Cell(0, -998));
  Wait(1);
}

TEST_F(DeveloperTest, ThePracticeBlockLogsDamagePerSecondAndNeverBreaks) {
  StartWithTools();
  Run("Stage", "block_dpsChecker", "PlaceBelowPlayer");
  const Ref target = GroundBlocks::BlockAt<block_dpsChecker>({0, -1});
  // 60 + 40 = 100 over three seconds is logged as 33, the fraction dropped.
  for (const int damage : {60, 40}) target->DigBlock(damage, 1, false);
  Wait(3.1f);
  // The sum, 6,000,000,003, does not fit in 32 bits, yet a third of it must come out exactly.
  for (int i = 0; i < 3; ++i) target->DigBlock(2'000'000'001, 1, false);
  target->HitByBomb();
  Wait(3.1f);
  EXPECT_THAT(lines, testing::ElementsAre("33", "2000000001"));
  EXPECT_TRUE(target);
}

TEST_F(DeveloperTest, ProbesTimeAWalkAndCountRuinCoinsByBand) {
  StartWithTools();
  SwitchToolOn(*this, "Probes", "speedTest");
  Run("Probes", "speedTest", "Check");
  WalkToColumn(-21);
  EXPECT_THAT(lines, testing::ElementsAre("timerStart", testing::StartsWith("100 : 5")));

  SwitchToolOn(*this, "Probes", "ruinCoinCounterDebug");
  // Bands are 100 rows deep: -99 falls in band 0, while -100 and -199 fall in band 1 and give its
  // count of 2.
  for (const int row : {-99, -100, -199}) {
    DropItemCreator::OnDropRuinCoinCheckRichListener.Raise({0, row}, true);
  }
  Run("Probes", "ruinCoinCounterDebug", "ShowLog");
  EXPECT_TRUE(Logged("1 : fromBlock _ 2 : other _ 0"));
  GeneralBagCurse::SetExp(0);
  // Setting the experience to 0 has cleared the stored count of the band.
  EXPECT_EQ(Preferences::GetInt("coinCount_1_True"), 0);

  SwitchToolOn(*this, "Probes", "debugListTest");
  lines.clear();
  for (const char* name : {"show", "move", "return", "hide"}) Tap(std::string("list_test/") + name);
  EXPECT_THAT(lines, testing::AllOf(testing::SizeIs(4), Each(testing::EndsWith("ms"))));
}

TEST_F(DeveloperTest, TheLoopHarnessesMakeNewRuins) {
  StartWithTools([] { StageManager::AccessStageMode() = StageMode::Ruin; });
  const std::vector<Cell>& ruin = SaveManager::saveDataGroundBlockRuin->blocksInfo.array;
  // A copy to compare with, whereas `ruin` follows the live array.
  std::vector<Cell> before = ruin;
  SwitchToolOn(*this, "Stage", "debugUnlockFacility");
  WarpTo({sites::kGroundMakerRuin.column, 0});
  SwitchToolOn(*this, "Harnesses", "debugLoopTest");
  Wait(10.5f);
  Run("Harnesses", "debugLoopTest", "Switch off");
  EXPECT_EQ(std::ranges::count(lines, "LoopTest"), 2);
  EXPECT_TRUE(Logged("Stop"));
  // Compares with the old copy and, in the same step, stores the present ruin as the baseline for
  // the second harness.
  EXPECT_FALSE(ruin == std::exchange(before, ruin));

  SwitchToolOn(*this, "Harnesses", "stageCreateTest");
  Tap("StartTest");
  Wait(0.2f);
  EXPECT_EQ(Count("StartTest"), 0);
  EXPECT_FALSE(ruin == before);
}

}  // namespace
}  // namespace game
