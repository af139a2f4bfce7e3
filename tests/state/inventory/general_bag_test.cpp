/*
 * Checks the permanent inventory without running a game: caps, change listeners, the order in
 * which items leave, and which items are equipped after a start. The bags are static and work on
 * the data held by SaveManager, so the tests set up a state by writing to that data and read it
 * back to see what was recorded. Listeners are subscribed at the point from which events should
 * count, and several tests compare the exact sequence they received.
 */
#include <gmock/gmock.h>

#include <limits>

#include "state/ground/stage_manager.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/artifact_info.hpp"
#include "state/items/ghost_info.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/item_samples.hpp"
#include "state/save/save_manager.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using InventoryTest = SceneTest;

// The largest int, so adding it to any positive count would overflow a plain int sum.
constexpr int kHuge = std::numeric_limits<int>::max();

TEST_F(InventoryTest, AFullPurseStillTellsItsListenersAndTheStatistics) {
  int changes = 0;
  GeneralBagCoin::OnChangeCoinSumListener.Subscribe([&] { ++changes; });
  // Leaves room for 49 of the 100 coins. The purse stops at the cap, but the statistics record all
  // 100, and the listener hears of it once.
  SaveManager::saveDataBag->CoinCount = kCountCap - 49;
  GeneralBagCoin::AddCoin(100);
  EXPECT_EQ(GeneralBagCoin::GetCoinCount(), kCountCap);
  EXPECT_EQ(SaveManager::saveDataStatistics->GetCoinSum, 100);
  EXPECT_EQ(changes, 1);
}

TEST_F(InventoryTest, HugeAdditionsStopAtTheCapsWithoutWrapping) {
  // The first round brings each count to its limit, and the second adds to a count already there,
  // which is where a sum would wrap.
  for (int i = 0; i < 2; ++i) {
    GeneralBagCoin::AddCoin(kHuge);
    GeneralBagKey::AddKey(kHuge);
    GeneralBagRuinCoin::Add(kHuge);
    GeneralBagRuinCoinBroken::Add(kHuge);
    GeneralBagOre::AddOre(samples::Ore(3), kHuge);
    GeneralBagWarpMachine::AddMachine(kHuge);
  }
  EXPECT_THAT((std::vector{GeneralBagCoin::GetCoinCount(), GeneralBagKey::GetKeyCount(),
                           GeneralBagRuinCoin::GetSum(), GeneralBagRuinCoinBroken::GetSum(),
                           SaveManager::saveDataStatistics->GetCoinSum,
                           SaveManager::saveDataBag->OreCountsOver[3]}),
              testing::Each(kCountCap));
  // Ore has a lower cap of its own. What goes beyond it lands in OreCountsOver, which stops at the
  // common cap, while machines may go up to the largest int.
  EXPECT_EQ(GeneralBagOre::GetOreCount(3), 9'999'999);
  EXPECT_EQ(GeneralBagWarpMachine::GetCount(), kHuge);
}

TEST_F(InventoryTest, OreBeyondItsCapIsKeptAsideAndNotSpent) {
  const OreData* ore = samples::Ore(4);
  // 9,999,995 + 10 is 6 more than the cap of 9,999,999. Spending the whole cap leaves 0 to use,
  // and the 6 set aside do not move up to refill it.
  GeneralBagOre::AddOre(ore, 9'999'995);
  GeneralBagOre::AddOre(ore, 10);
  GeneralBagOre::UseOre(ore, 9'999'999);
  EXPECT_FALSE(GeneralBagOre::HaveEnoughOre(ore, 1));
  EXPECT_EQ(SaveManager::saveDataBag->OreCountsOver[4], 6);
}

TEST_F(InventoryTest, SealBallsStayWithTheirGround) {
  GeneralBagSealBall::AddBall(2);
  StageManager::ChangeStageMode(StageMode::Ruin);
  // The count depends on the stage mode: the ruin starts without the ball, and going back to the
  // normal ground finds it again.
  EXPECT_EQ(GeneralBagSealBall::GetCount(2), 0);
  StageManager::ChangeStageMode(StageMode::Normal);
  EXPECT_EQ(GeneralBagSealBall::GetCount(2), 1);
}

TEST_F(InventoryTest, ARuinRankMayLeaveTheBlocksAsToughAsTheyAre) {
  const auto read = [](const char* text) {
    return StageCurseData::Read(DataValue::Parse(text, "rank.json"));
  };
  // Zero is a valid factor and a negative one is an error, whose message has to begin with the
  // file and the key so that the bad entry can be found.
  EXPECT_EQ(read(R"({"hpMultiPerCurse": 0, "curseMulti": 1})").hpMultiPerCurse, 0);
  EXPECT_THAT([&] { read(R"({"hpMultiPerCurse": -1, "curseMulti": 1})"); },
              testing::ThrowsMessage<DataError>(testing::StartsWith("rank.json: hpMultiPerCurse")));
}

TEST_F(InventoryTest, TheRuinRankMultipliesCurseGainsButNotLosses) {
  SaveManager::saveDataGroundOtherRuin->ruinRank = 10;
  // The numbers below rest on this factor, so the test stops here if the data changes.
  ASSERT_EQ(StageCurseData::OfRank(10).curseMulti, 1.5f);
  std::vector<bool> changes;
  GeneralBagCurse::OnChangeListener.Subscribe([&](bool gain) { changes.push_back(gain); });

  // 11 × 1.5 = 16.5 counts as 16, which is level 2 at 8 points a level. The loss of 9 is taken as
  // it stands and leaves 7, so level 0; multiplied, it would leave less.
  GeneralBagCurse::AddEXP(11);
  EXPECT_EQ(GeneralBagCurse::CurseLv(), 2);
  EXPECT_EQ(GeneralBagCurse::GetCurrentHPEffect(), 2 * StageCurseData::OfRank(10).hpMultiPerCurse);
  GeneralBagCurse::LoseEXP(9);
  EXPECT_EQ(GeneralBagCurse::CurseLv(), 0);
  EXPECT_EQ(GeneralBagCurse::RemainExp(), 7);
  // Losing more than there is stops at 0, and the huge gain stops at level 9999.
  GeneralBagCurse::LoseEXP(10);
  EXPECT_EQ(GeneralBagCurse::CurseEXP(), 0);
  GeneralBagCurse::AddEXP(kHuge);
  EXPECT_EQ(GeneralBagCurse::CurseLv(), 9999);
  GeneralBagCurse::SetExp(0);
  // True marks a gain and false a loss. SetExp raises no event, so the list ends with the huge
  // gain.
  EXPECT_THAT(changes, ElementsAre(true, false, false, true));
}

TEST_F(InventoryTest, ACaseBeyondTheLimitIsDroppedSilently) {
  ItemList<GimloCaseInfo> cases(GeneralBagGimloCase::GimloCaseLimitCount);
  // Gives each entry a case of its own, as the sized list starts out with empty pointers.
  for (GimloCasePtr& item : cases) item = std::make_shared<GimloCaseInfo>();
  GeneralBagGimloCase::ChangeAllInfo(std::move(cases));
  std::vector<int> counts;
  GeneralBagGimloCase::OnChangeGimlocaseCountListener.Subscribe(
      [&] { counts.push_back(GeneralBagGimloCase::GetContentsSum()); });

  const auto extra = std::make_shared<GimloCaseInfo>();
  // The bag is full at 30,000, so this one is refused and the listeners hear nothing. Once a case
  // is deleted the same one fits, which gives the two counts expected below.
  GeneralBagGimloCase::Add(extra);
  GeneralBagGimloCase::Delete(GeneralBagGimloCase::CaseBag().front());
  GeneralBagGimloCase::Add(extra);
  EXPECT_THAT(counts, ElementsAre(29'999, 30'000));
}

TEST_F(InventoryTest, GettingItemsIsRecordedByKind) {
  GeneralBagHaniwa::Add(samples::Haniwa(3, 5));
  GeneralBagAmulet::Add(samples::Amulet(7));
  GeneralBagTreasureBox::AddBox(BoxRank::Gold, -250);
  EXPECT_EQ(SaveManager::saveDataRuin->GetHaniwaHead[3], 1);
  EXPECT_EQ(SaveManager::saveDataRuin->GetHaniwaBody[5], 1);
  EXPECT_EQ(SaveManager::saveDataStatistics->GetAmulets[7], 1);
  // Chests are counted by rank, with Gold at index 2.
  EXPECT_THAT(SaveManager::saveDataStatistics->GetChestCount, ElementsAre(0, 0, 1));
}

TEST_F(InventoryTest, BoxesOpenNewestFirstAndArtifactsOldestFirst) {
  std::vector<int> indexes;
  GeneralBagTreasureBox::OnAddBoxListener.Subscribe(
      [&](int index, BoxRank) { indexes.push_back(index); });
  GeneralBagTreasureBox::OnRemoveBoxListener.Subscribe(
      [&](int index) { indexes.push_back(index); });
  GeneralBagTreasureBox::AddBox(BoxRank::Blown, -1);
  GeneralBagTreasureBox::AddBox(BoxRank::Silver, -2);
  EXPECT_EQ(GeneralBagTreasureBox::UseLastBox(), (StorageBoxInfo{BoxRank::Silver, -2}));
  // Clearing all boxes raises no remove event: the indexes are the two additions, 0 and 1, and the
  // removal of box 1 by UseLastBox.
  GeneralBagTreasureBox::RemoveAllBox();
  EXPECT_THAT(indexes, ElementsAre(0, 1, 1));

  for (int level = 0; level < 5; ++level) {
    GeneralBagArtifact::Add(
        std::make_shared<ArtifactInfo>(ArtifactType::Totem, GhostRank::Zero, level));
  }
  // Drops levels 0 and 1, so level 2 is the oldest left. The later call for 25 meets just two
  // artifacts and empties the bag without an error.
  GeneralBagArtifact::RemoveByCount(2);
  EXPECT_EQ(GeneralBagArtifact::Use()->level, 2);
  GeneralBagArtifact::RemoveByCount(25);
  EXPECT_FALSE(GeneralBagArtifact::NotEmpty());
}

TEST_F(InventoryTest, SwappingTurnsTheQueueOfGhostsByOne) {
  int swaps = 0;
  GeneralBagGhost::OnSwapListener.Subscribe([&] { ++swaps; });
  GeneralBagGhost::Add(GhostRank::Zero);
  // With a single ghost there is nothing to turn, so the listener is not called.
  GeneralBagGhost::SwapPos();
  GeneralBagGhost::Add(GhostRank::One);
  GeneralBagGhost::Add(GhostRank::Two);
  // The front ghost goes to the back: Zero, One, Two becomes One, Two, Zero. Use then takes them
  // from the front in that order.
  GeneralBagGhost::SwapPos();
  EXPECT_EQ(swaps, 1);
  for (GhostRank rank : {GhostRank::One, GhostRank::Two, GhostRank::Zero})
    EXPECT_EQ(GeneralBagGhost::Use()->rank, rank);
}

TEST_F(InventoryTest, StartUpTakesTheFirstFlaggedAmuletAndTheLastFlaggedCase) {
  for (int i = 0; i < 2; ++i) {
    GeneralBagAmulet::Add(samples::Amulet());
    // Both items of each kind are flagged, a state that Equip would not leave behind, to show
    // which one InitSet picks.
    GeneralBagAmulet::GetInfo(i)->isEquipped = true;
    GeneralBagOreTreeCase::AddCase(samples::TreeCase());
    GeneralBagOreTreeCase::GetCase(i)->isEquipped = true;
  }
  AmuletSetInfo::InitSet();
  OreTreeCaseSetInfo::InitSet();
  EXPECT_EQ(AmuletSetInfo::EquippedAmuletInfo()->InListIndex(), 0);
  EXPECT_EQ(OreTreeCaseSetInfo::GetEquippedCase()->InListIndex(), 1);

  // Equipping one amulet has to clear the flag of the one before, or two would be flagged at the
  // next start.
  AmuletSetInfo::Equip(GeneralBagAmulet::GetInfo(1));
  EXPECT_FALSE(GeneralBagAmulet::GetInfo(0)->isEquipped);
  OreTreeCaseSetInfo::Unequip();
  // A second call with nothing equipped must do no harm.
  OreTreeCaseSetInfo::Unequip();
  EXPECT_FALSE(GeneralBagOreTreeCase::GetCase(1)->isEquipped);
}

TEST_F(InventoryTest, AHaniwaPushesTheOldOneOutOfItsSlotForGood) {
  constexpr auto kSlot = HaniwaSetInfo::SlotIndex::One;
  const HaniwaPtr newcomer = samples::Haniwa();
  const HaniwaPtr old = samples::Haniwa();
  // The old one stands behind the newcomer in the bag, so their order differs from the order of
  // equipping.
  GeneralBagHaniwa::Add(newcomer);
  GeneralBagHaniwa::Add(old);
  HaniwaSetInfo::Equip(kSlot, old);
  HaniwaSetInfo::Equip(kSlot, newcomer);
  // Fills the slots again as a start does. If the old one still carried its mark, it could come
  // back here.
  HaniwaSetInfo::InitSet();
  EXPECT_EQ(HaniwaSetInfo::Get(kSlot), newcomer);
  EXPECT_FALSE(old->IsEquipped());
  EXPECT_FALSE(HaniwaSetInfo::IsEquipped(HaniwaSetInfo::SlotIndex::Zero));
}

TEST_F(InventoryTest, EveryUpgradeLevelButTheHighestHasARisingPrice) {
  // Prices exist for levels 0 to maxLv - 1, each higher than the one before. The top level has no
  // next step, so asking for its price throws instead of returning a number.
  const auto check = [](auto price, auto type, int maxLv) {
    for (int lv = 1; lv < maxLv; ++lv) EXPECT_GT(price(type, lv), price(type, lv - 1));
    EXPECT_GT(price(type, 0), 0);
    EXPECT_THROW(price(type, maxLv), std::out_of_range);
  };
  for (int i = 0; i < 4; ++i) {
    check(UpgradeInfo::GetUpgradePriceByType, UpgradeInfo::UpgradeType{i},
          UpgradeInfo::Upgrade_MaxLvList[i]);
    check(UpgradeInfoRuin::GetUpgradePriceByType, UpgradeInfoRuin::UpgradeTypeRuin{i},
          UpgradeInfoRuin::MaxLvList[i]);
  }
  using enum UpgradeInfoRuin::UpgradeTypeRuin;
  EXPECT_EQ(UpgradeInfoRuin::GetValueStrByType(EnhanceHaniwa, 0, false), "+0");
  // With the last argument true this type adds "max" to its value, while TotemSlot shows the bare
  // number.
  EXPECT_EQ(UpgradeInfoRuin::GetValueStrByType(EnhanceHaniwa, 2, true), "+10 max");
  EXPECT_EQ(UpgradeInfoRuin::GetValueStrByType(TotemSlot, 2, true), "3");
}

}  // namespace
}  // namespace game
