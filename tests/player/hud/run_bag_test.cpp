/*
 * Follows a haul from the moment it is picked up to the moment it is banked, and checks what the
 * screen shows on the way. On the surface a find goes straight to the general bag; underground it
 * waits in the run's bag until the player surfaces or the game restarts. The last test needs no
 * running game and checks just the plan of the result pictures.
 */
#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "engine/audio/audio.hpp"
#include "engine/text/label.hpp"
#include "hud_test.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "player/hud/result/result_pop_ups.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"

namespace game {
namespace {

class RunBagTest : public HudTest {
 protected:
  static groundBagUI& Bag() { return groundBagUI::Entity(); }
  static void GetOres(int id, int count) {
    for (int i = 0; i < count; ++i) Bag().GetOre(OreDataList::Get(id));
  }
  // Fills seven slots: three ores, a box, a whole and a broken ruin coin and an empty battery. The
  // 40 coins take none, which is why the count reads 7 underground.
  static void Gather() {
    GetOres(1, 3);
    Bag().GetTreasureBox(BoxRank::Silver, -7);
    Bag().GetRuinCoin();
    Bag().GetRuinCoinBroken();
    Bag().GetEmptyBattery();
    groundCoinUI::Entity().GetCoin(40);
  }
  static void ExpectBanked(int times) {
    EXPECT_EQ(GeneralBagOre::GetOreCount(1), 3 * times);
    EXPECT_EQ(GeneralBagTreasureBox::GetBoxCount(), times);
    EXPECT_EQ(GeneralBagRuinCoin::GetSum(), times);
    EXPECT_EQ(GeneralBagRuinCoinBroken::GetSum(), times);
    EXPECT_EQ(GeneralBagCoin::GetCoinCount(), 40 * times);
  }
};

TEST_F(RunBagTest, EveryHaulIsCreditedOnce) {
  Gather();
  ExpectBanked(1);

  GoDown();
  Gather();
  ExpectBanked(1);
  EXPECT_EQ(Text("bag/count"), "7");
  // This save holds the run's bag; the one after banking must not.
  Host().SetPaused(true);
  Host().SetPaused(false);
  Surface();
  ExpectBanked(2);
  EXPECT_EQ(GeneralBagTreasureBox::GetBoxInfo(1), (StorageBoxInfo{BoxRank::Silver, -7}));
  Restart();
  ExpectBanked(2);

  GoDown();
  Gather();
  // A restart in the middle of a run banks the bag that was saved with it. The second restart must
  // find that bag already spent, or the haul would be credited again.
  Restart();
  ExpectBanked(3);
  WaitUntilShown("dig_result/pop_up", 1);
  Restart();
  ExpectBanked(3);
}

TEST_F(RunBagTest, WarnsOnlyWhilePastItsLimit) {
  GoDown();
  const Label& count = Find<Label>("bag/count");
  const Vec2 rest = count.GetNode().AnchoredPosition();
  GetOres(1, 20);
  EXPECT_FALSE(Bag().isOver());
  EXPECT_EQ(count.GetColor(), kWhite);

  // 22 items against a limit of 20 are 2 over, yet the sound plays once. Dropping to 21 keeps the
  // warning and dropping to 20 ends it.
  GetOres(1, 2);
  Wait(0.25f);
  EXPECT_EQ(Audio::PlayCount("effects/bag_full"), 1);
  EXPECT_EQ(Bag().overCount(), 2);
  EXPECT_NE(count.GetNode().AnchoredPosition(), rest);
  Bag().DecreaseItemCount();
  EXPECT_NE(count.GetColor(), kWhite);

  Bag().DecreaseItemCount();
  Wait(0.25f);
  EXPECT_EQ(count.GetColor(), kWhite);
  EXPECT_EQ(count.GetNode().AnchoredPosition(), rest);

  // A listener can clear the flag to let an ore in without a slot. The ore total still grows, to
  // 20 + 2 + 1 = 23, because DecreaseItemCount took away slots and not ores.
  groundBagUI::OnGetOreListener.Subscribe([](bool& takeSlot) { takeSlot = false; });
  GetOres(1, 1);
  EXPECT_EQ(Bag().itemCount(), 20);
  EXPECT_EQ(Bag().bagOreCount(), 23);
}

TEST_F(RunBagTest, LogTabsCountOneKindEachAndCloseRanks) {
  GoDown();
  GetOres(1, 1);
  GetOres(2, 1);
  Wait(1.5f);
  GetOres(2, 1);
  // Held by reference, since this tab stops being number 1 once the first one leaves.
  const Node& second = Find("log/tab[1]");
  EXPECT_EQ(Text("log/tab[1]/count"), "×2");
  EXPECT_EQ(second.AnchoredPosition(), Vec2(0, -130));

  // The first tab is now 2.4 s old and gone. The second was renewed 0.9 s ago, so it stays and
  // moves up into the free place.
  Wait(0.9f);
  EXPECT_EQ(Count("log/tab"), 1);
  EXPECT_EQ(second.AnchoredPosition(), Vec2(0, 0));
  Wait(1.5f);
  EXPECT_EQ(Count("log/tab"), 0);
}

TEST_F(RunBagTest, CoinFractionsCarryOverFromSurfaceToGround) {
  groundCoinUI& coins = groundCoinUI::Entity();
  groundCoinUI::OnGetCoinListener.Subscribe([](float& multi) { multi += 0.5f; });
  // Each coin is worth 1.5. The surface banks 1 and carries 0.5, so the first coin underground
  // gives 2 and the next 1, shown together as +3. After the longer wait the label starts again
  // with 1.5 + 0.5 = 2.
  coins.GetCoin(1);
  EXPECT_EQ(GeneralBagCoin::GetCoinCount(), 1);

  GoDown();
  coins.GetCoin(1);
  Wait(2.5f);
  coins.GetCoin(1);
  EXPECT_EQ(Text("coins/plus"), "+3");
  Wait(2.8f);
  coins.GetCoin(1);
  EXPECT_EQ(Text("coins/plus"), "+2");
  EXPECT_EQ(coins.bagCoinValue(), 5);
}

using ResultPopUpsTest = SceneTest;

TEST_F(ResultPopUpsTest, SkippingShowsOneLargerPictureForEachKind) {
  Haul haul{.ores = {OreDataList::Get(2)},
            .boxes = {{BoxRank::Gold}, {BoxRank::Gold}},
            .ruinCoins = 1,
            .brokenRuinCoins = 5};
  // Ore 2 stands on both sides of the forty, so equal ores must be grouped even when apart.
  // Unskipped, 43 ores, 2 boxes and 1 ruin coin make 46 pictures; the broken coins get none.
  haul.ores.insert(haul.ores.end(), 40, OreDataList::Get(1));
  haul.ores.insert(haul.ores.end(), 2, OreDataList::Get(2));
  EXPECT_EQ(PlanResultPopUps(haul, false).size(), 46u);

  const CommonData& common = CommonData::Entity();
  // An ore's picture grows by 0.005 for each one found: 3 give 1.015 and 40 give 1.2.
  const std::vector<ResultPopUp> expected{{common.ruinCoinSprite, 1},
                                          {common.GetTreasureBoxSprite(BoxRank::Gold), 1.02f},
                                          {OreDataList::Get(2)->oreSprite, 1.015f},
                                          {OreDataList::Get(1)->oreSprite, 1.2f}};
  const std::vector<ResultPopUp> popUps = PlanResultPopUps(haul, true);
  ASSERT_EQ(popUps.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(popUps[i].sprite, expected[i].sprite) << i;
    EXPECT_NEAR(popUps[i].scale, expected[i].scale, 1e-4f) << i;
  }
}

}  // namespace
}  // namespace game
