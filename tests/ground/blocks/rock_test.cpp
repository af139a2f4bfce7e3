/*
 * Checks how rocks, crates, treasure boxes and statues take damage, what they drop, and how
 * totems, blessings and torches change that. A test lays its blocks while the hollow is being
 * prepared, hits them directly or by bomb, then reads block state, saved statistics or the drops
 * in flight. Drops() sees items still on their way, whereas statistics and the bag change on
 * arrival, so tests of the latter wait or collect first.
 */
#include "block_test.hpp"
#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/block/normal_block_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/text/label.hpp"
#include "engine/time/clock.hpp"
#include "ground/blocks/block_normal.hpp"
#include "ground/blocks/block_treasure_box.hpp"
#include "ground/feedback/damage_text.hpp"
#include "ground/props/torch_creator.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/amulet_info.hpp"

namespace game {
namespace {

using Rocks = BlockTest;
using Counts = std::map<std::string, int>;

const TotemDataList& Totems() { return TotemDataList::Entity(); }

TEST_F(Rocks, OreResistsAndItsDropIsCreditedOnlyOnArrival) {
  constexpr Cell kOre{8, -30};
  StartInHollow(StageMode::Normal, [=] { Lay(kOre, RockInfo(12, Attachment::Ore, 3)); });
  SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  const int found = statistics.GetOre[3];

  Hit(kOre, 10);
  // The ore loses 6 of the 10 points dealt, while the statistic counts the full 10.
  EXPECT_EQ(At(kOre).hp(), At(kOre).maxHp() - 6);
  EXPECT_EQ(statistics.AddDamageSum, 10);
  EXPECT_EQ(BarCount(), 1);
  Smash(kOre);
  EXPECT_EQ(BarCount(), 0);
  EXPECT_EQ(statistics.DestroyedNBlock[12], 1);

  // A drop must not travel while time stands still. If this second counted, 3.75 seconds would
  // have passed at the first check below, and the ore arrives before 3.35.
  Clock::SetTimeScale(0);
  Wait(1);
  Clock::SetTimeScale(1);
  // A hop, a wait, eight cells of flight and the shrink.
  Wait(2.75f);
  EXPECT_EQ(statistics.GetOre[3], found);
  Wait(0.6f);
  EXPECT_EQ(statistics.GetOre[3], found + 1);
  EXPECT_EQ(DropItemCreator::InFlight(), 0);
}

TEST_F(Rocks, DamageNumbersGroupTheirDigits) {
  using enum TextSeparateType;
  StartGame();
  const std::tuple<TextSeparateType, int, std::string> cases[] = {
      {None, 999999999, "999999999"},
      {ThreeDigit, 999999999, "999,999,999"},
      {FourDigid, 999999999, "9,9999,9999"},
      {ThreeDigit, 999, "999"},
      {ThreeDigit, 1000, "1,000"}};
  // The 999 and 1,000 cases mark the edge where the first separator appears.
  for (const auto& [type, damage, text] : cases) {
    SaveManager::saveDataSetting->textSeparateType = type;
    EXPECT_EQ(damageText::DamageToStr(damage), text);
  }
}

TEST_F(Rocks, TheChainTotemTakesAVeinOfOneOreButNotAfterABomb) {
  const Cell copper = RockInfo(0, Attachment::Ore, 1);
  StartInHollow(StageMode::Normal, [=] {
    EquipTotems({Totems().chainTotem});
    LayArea({0, -33}, {1, -32}, copper);
    Lay({2, -32}, RockInfo(0, Attachment::Ore, 2));
    LayRow({0, -36}, {copper, copper});
  });
  int byGimloCount = 0;
  block_normal::OnDropOreListener.Subscribe(
      [&](const OreData*, Cell, bool byGimlo) { byGimloCount += byGimlo; });

  // One smash takes the four joined copper rocks, each credited to the player. The bombed rock
  // adds a fifth drop without that credit, and its neighbour stays.
  Smash({0, -32});
  At({0, -36}).HitByBomb();
  EXPECT_EQ(byGimloCount, 4);
  EXPECT_EQ(Drops(), (Counts{{OreDataList::Get(1)->oreSprite.Name(), 5}}));
  EXPECT_TRUE(Stands({2, -32}));
  EXPECT_TRUE(Stands({1, -36}));
}

TEST_F(Rocks, TheExProofTotemAndItsBlessingKeepBlastedCoinsWhole) {
  StartInHollow(StageMode::Ruin, [] {
    EquipTotems({Totems().exProofTotem});
    EquipBlessings({Totems().exProofTotem->ThisOreBless()});
    LayArea({1, -30}, {25, -30}, RockInfo(20, Attachment::RuinCoin));
  });
  EXPECT_EQ(At({1, -30}).maxHp(), NormalBlockDataList::Get(20)->Hp / 4);
  // Coins survive a blast up to 8 cells from the player, plus what the blessing adds. The
  // assertion also keeps the three cells below distinct, because each can be blasted only once.
  const int reach = 8 + Totems().exProofTotem->ThisOreBless()->GetCurrentValueIntWhenDig();
  ASSERT_GT(reach, 8);
  for (const int x : {8, reach, reach + 1}) At({x, -30}).HitByBomb();
  EXPECT_EQ(Drops(), (Counts{{"items/ruin_coin", 2}, {"items/ruin_coin_broken", 1}}));
}

TEST_F(Rocks, ATorchLightsWeakensGeneratesAndBurnsOut) {
  StartInHollow(StageMode::Normal, [] {
    EquipTotems({Totems().alchemyTotem, Totems().alchemyTotem, Totems().generateTotem});
    LayRow({3, -30}, {RockInfo(1, Attachment::Key), RockInfo(12), RockInfo(12), RockInfo(12)});
  });
  // This leaves the rock 1 hit point, which the torch must not restore.
  Hit({4, -30}, At({4, -30}).maxHp() - 1);
  torchCreator::SetTorch(kStand);
  Wait(0.7f);
  EXPECT_TRUE(IsLit({0, -35}));
  EXPECT_FALSE(IsLit({0, -36}));
  // Two alchemy totems lower the rock's number by 2 but not below 0, and the key inside is kept:
  // 12 becomes 10 and 1 becomes 0. The rock at x = 6 lies beyond the light's reach of 5 and stays
  // as it was.
  EXPECT_EQ(At({3, -30}).blockInfo(), RockInfo(0, Attachment::Key));
  EXPECT_EQ(At({4, -30}).hp(), 1);
  EXPECT_EQ(At({5, -30}).blockInfo(), RockInfo(10));
  EXPECT_EQ(At({6, -30}).blockInfo(), RockInfo(12));
  EXPECT_EQ(Drops(), (Counts{{"items/energy_orb", 1}}));

  Wait(10);
  torchCreator::SetTorch(kStand);
  Wait(12.5f);
  // By now the first torch was set 23.2 seconds ago and the second 12.5, and a single entry
  // remains.
  EXPECT_EQ(torchCreator::Entity().torchPosList.size(), 1u);
  ReloadGround();
  EXPECT_TRUE(torchCreator::Entity().torchPosList.empty());
}

TEST_F(Rocks, TheFirstCrateTakesTwoHitsAndGivesThreeCoins) {
  StartInHollow(StageMode::Normal, [] { Lay({1, -8}, BlockInfo(Crate, CrateType::Item)); });
  // The crate counts hits rather than damage: 999 points leave it standing and a second hit of 1
  // breaks it.
  Hit({1, -8}, 999);
  EXPECT_TRUE(Stands({1, -8}));
  Hit({1, -8});
  EXPECT_EQ(Drops(), (Counts{{"items/coin", 3}}));
}

TEST_F(Rocks, CratesHoldNothingThatThePlayerHasYetToFind) {
  StartInHollow(StageMode::Normal, [] {
    // With no ore found yet, the crates may give only the plain items erased below.
    std::ranges::fill(SaveManager::saveDataStatistics->GetOre, 0);
    LayArea({-20, -50}, {20, -48}, BlockInfo(Crate, CrateType::Item));
  });
  // The index walks three rows of 41 cells, from {-20, -50} to {20, -48}. A critical hit breaks a
  // crate at once, so one pass is enough.
  for (int i = 0; i < 123; ++i) Hit({i % 41 - 20, -50 + i / 41}, 1, true);
  Counts drops = Drops();
  EXPECT_GE(DropItemCreator::InFlight(), 123);
  for (const char* plain : {"items/coin", "items/energy_orb", "items/ruin_coin"})
    drops.erase(plain);
  EXPECT_EQ(drops, Counts{});
}

TEST_F(Rocks, ALockedBoxTakesAKeyUnlessItIsPickedOrBlasted) {
  const Cell locked = BlockInfo(TreasureBox, 12);
  StartInHollow(StageMode::Normal, [=] { LayRow({0, -31}, {locked, locked, locked}); });
  std::vector<BoxRank> dropped;
  DropItemCreator::OnDropBox.Subscribe([&](BoxRank rank) { dropped.push_back(rank); });
  // Without a key even a large hit leaves the locked box unchanged.
  Hit({0, -31}, 999);
  EXPECT_EQ(At({0, -31}).blockInfo(), locked);
  // With no key the box says that it wants one, for a moment.
  const Label& words = *dynamic_cast<block_treasureBox&>(At({0, -31})).needKeyText;
  Wait(0.5f);
  EXPECT_TRUE(words.GetNode().IsActive());
  EXPECT_EQ(words.Text(), "Needs a key");
  Wait(1.5f);
  EXPECT_FALSE(words.GetNode().IsActive());

  GeneralBagKey::AddKey(2);
  // The player stands right above the first box, and opening it spends one of the two keys.
  DigDown(1);
  EXPECT_EQ(GeneralBagKey::GetKeyCount(), 1);

  // Subscribed only now, since the first box had to use a key. With the key waived, one hit
  // unlocks the box and the next opens it.
  block_treasureBox::OnUseKeyListener.Subscribe([](bool& useKey, Cell) { useKey = false; });
  Hit({1, -31});
  EXPECT_EQ(At({1, -31}).blockInfo(), BlockInfo(TreasureBox, BoxRank::Gold));
  Hit({1, -31});
  // A blast opens a locked box directly, without a key.
  At({2, -31}).HitByBomb();
  EXPECT_EQ(GeneralBagKey::GetKeyCount(), 1);
  EXPECT_EQ(dropped, std::vector(3, BoxRank::Gold));
}

TEST_F(Rocks, AStatueGivesTheAmuletOnShow) {
  StartInHollow(StageMode::Normal, [] { Lay({0, -31}, BlockInfo(AmuletStatue, 3)); });
  const auto& amulets = SaveManager::saveDataBag->AmuletInfoList;
  Wait(7);
  Hit({0, -31});
  // The amulet reaches the bag only once its drop is collected.
  CollectDrops();
  ASSERT_EQ(amulets.size(), 1u);
  EXPECT_EQ(amulets[0]->MainOreAmuletData()->DataID, 3);
}

}  // namespace
}  // namespace game
