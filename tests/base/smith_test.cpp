/*
 * Plays the smith building through its on-screen controls and checks the outcome in the bags, the
 * save data and the texts shown. Enter() lays down a common stock of ores and coins, lets a test
 * adjust the saves, and walks in; cases are then opened, filled with ores on a grid, forged, and
 * taken or reforged. Results arrive after a delay, so the steps wait for them instead of reading
 * at once. Where a roll matters, Random::ScriptInts has to come before the tap that uses it. Tests
 * that restart or kill the game check what the save kept.
 */
#include "base/smith/recycle/recycle_meter.hpp"
#include "base/smith/smith_building.hpp"
#include "base/smith/smith_level_info.hpp"
#include "board/services/ads_manager.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "engine/audio/audio.hpp"
#include "engine/base/random.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"
#include "support/game/game_test.hpp"
#include "support/game/smith_steps.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using Enchants = std::vector<EnchantStats>;

constexpr int kCopper = 1;  // ##. in the middle row
constexpr int kTin = 3;     // #.. over ##.
constexpr int kCoins = 1000;

// Counts the bag alone. An ore on the grid or under the finger has already left it, so 28 ores
// with one placed and one held read as 26.
int Owned(int oreID) { return GeneralBagOre::GetOreCount(oreID); }
const GimloInfo& NewestGimlo() { return *GeneralBagGimlo::GimloBag().back(); }

class SmithTest : public GameTest {
 protected:
  // editSaves runs after the common stock is laid down, so a test can add to it or overwrite it,
  // and before the building is entered, so the screen opens on the finished state.
  void Enter(const Action& editSaves = {}) {
    StartPastTutorials([editSaves] {
      SaveManager::saveDataStatistics->CreatedGimloCount = 20;
      auto& seen = SaveManager::saveDataStatistics->EnchantUsedStatistics;
      seen.assign(seen.size(), true);
      SaveManager::saveDataSetting->SpeedyCreateGimlo = true;
      GeneralBagCoin::AddCoin(kCoins);
      GeneralBagOre::AddOre(OreDataList::Get(kCopper), 2);
      GeneralBagOre::AddOre(OreDataList::Get(kTin), 26);
      if (editSaves) editSaves();
    });
    EnterBuilding(sites::kSmith);
  }

  void OpenFunction(const std::string& name) {
    UnlockSmithFunctions();
    Tap("smith/open_" + name);
  }

  bool Usable(const char* button) { return Find<CustomButton>(button).Interactable(); }

  void WaitForResult() {
    WaitUntil([this] { return CanTap("result/take") && Usable("result/take"); });
  }

  // payment is the last part of the button's path, such as coins or hammer. It returns with the
  // new result ready, so calls can follow one another.
  void Reforge(const std::string& payment) {
    Tap("result/reforge");
    TapWhenReady("reforge_window/" + payment);
    WaitForResult();
  }
};

TEST_F(SmithTest, OresArePlacedMirroredLiftedAndReturned) {
  Enter();
  const Vec2 rest = Find("smith/no_case").Position();
  Tap("smith/open_maker");
  EXPECT_TRUE(Shown("smith/level_card")) << "no case, no maker";
  EXPECT_EQ(Audio::PlayCount("effects/cancel"), 1);
  Wait(0.1f);
  EXPECT_NE(Find("smith/no_case").Position(), rest) << "the notice that says why shakes";
  Wait(0.5f);
  EXPECT_EQ(Find("smith/no_case").Position(), rest);
  // The two corners are inclusive and given as column then row: columns 2 to 4 and rows 3 to 4,
  // six open cells.
  AddBlockCase({2, 3}, {4, 4});
  OpenNewestCase(*this);

  // The ore's middle goes to the named cell, and rows count upwards. Tin on {3, 4} would cover {2,
  // 4}, {3, 4} and {2, 5}, and row 5 is closed.
  PlaceOre(*this, kTin, {3, 4});
  EXPECT_EQ(Owned(kTin), 26) << "It reaches onto a closed cell";
  EXPECT_FALSE(Usable("place_ores/create"));

  // Mirrored, the tin covers {3, 3}, {4, 3} and {4, 4}. The copper tried next also needs {3, 3},
  // so it is refused and stays in the bag.
  PlaceOre(*this, kTin, {3, 3}, true);
  PlaceOre(*this, kCopper, {3, 3});
  EXPECT_EQ(Owned(kCopper), 2) << "It overlaps the tin";
  Tap("place_ores/mirror");
  // Mirrored copper covers {2, 4} and {3, 4} here; unmirrored it would reach the closed {1, 4}.
  // Five of the six cells are then filled, one short of a full set.
  PlaceOre(*this, kCopper, {2, 4});
  EXPECT_EQ(Text("figures/attack/value"), "10~18");
  EXPECT_TRUE(Hidden("place_ores/full_set"));

  Drag("place_ores/cell_4_4", "place_ores/bag");
  EXPECT_EQ(Owned(kTin), 26);
  Tap("place_ores/back");
  EXPECT_EQ(Owned(kCopper), 2);
  EXPECT_EQ(GeneralBagGimloCase::GetContentsSum(), 1);
  LeaveBuilding();
}

TEST_F(SmithTest, ASaveCountsTheOresOnTheGridAndInTheHand) {
  Enter([] { AddBlockCase({2, 3}, {4, 4}); });
  OpenNewestCase(*this);
  PlaceOre(*this, kTin, {3, 3});
  // The finger stays down through the restart, so this copper is neither in the bag nor on the
  // grid when the game stops.
  Press("place_ores/bag/ore_1");
  MoveFinger("place_ores/cell_0_6");
  EXPECT_EQ(Owned(kTin) + Owned(kCopper), 26);
  Restart();
  EXPECT_EQ(Owned(kTin), 26);
  EXPECT_EQ(Owned(kCopper), 2);
}

TEST_F(SmithTest, AFullCaseIsForgedReforgedAndTaken) {
  Enter([] {
    smithLevelInfo::CurrentExp() = 4;
    GeneralBagResmithHammer::Add(1);
  });
  const int price = AddBlockCase({2, 3}, {3, 4})->SmithPrice();
  OpenNewestCase(*this);
  PlaceOre(*this, kCopper, {3, 3});
  PlaceOre(*this, kCopper, {3, 4});
  EXPECT_TRUE(Shown("place_ores/full_set"));
  Tap("place_ores/create");
  WaitForResult();
  for (const char* payment : {"coins", "hammer", "coins"}) Reforge(payment);
  // Forging costs the price once, the first coin reforge twice and the second four times. The
  // hammer in between costs no coins and does not double the next price, or the last term would be
  // 8.
  EXPECT_EQ(GeneralBagCoin::GetCoinCount(), kCoins - (1 + 2 + 4) * price);
  EXPECT_EQ(GeneralBagResmithHammer::GetCount(), 0);

  const std::string shownAtk = Text("card/attack/value");
  Tap("result/favourite");
  Tap("result/take");
  LeaveBuilding();
  Restart();
  ASSERT_EQ(GeneralBagGimlo::GetContentsSum(), 2);
  EXPECT_EQ(std::to_string(NewestGimlo().Atk), shownAtk);
  EXPECT_EQ(NewestGimlo().gimloEnchantStats.size(), 2);
  EXPECT_TRUE(NewestGimlo().favorite);
  EXPECT_EQ(Owned(kCopper) + GeneralBagGimloCase::GetContentsSum(), 0);
  EXPECT_EQ(smithLevelInfo::CurrentLv(), 1);
  // The meter holds five pips. Going from level 0 with 4 pips to level 1 with 4 takes a gain of
  // five, where a plain gimlo brings two.
  EXPECT_EQ(smithLevelInfo::CurrentExp(), 4);
  EXPECT_EQ(SaveManager::saveDataStatistics->SmithFullSetCount, 1);
}

TEST_F(SmithTest, TheStartScreenShowsTheLevelAndTheChancesOfBetterEnchants) {
  Enter();
  struct Row {
    int lv;
    const char* level;
    const char* chances;
  };
  // The two chances add up to the level, capped at 100: 32 gives 31 + 1, 70 gives 50 + 20, and 101
  // still gives 50 + 50.
  for (const Row row : {Row{0, "0/100", "+ 0%\n++ 0%"},
                        {1, "1/100", "+ 1%\n++ 0%"},
                        {30, "30/100", "+ 30%\n++ 0%"},
                        {31, "31/100", "+ 31%\n++ 0%"},
                        {32, "32/100", "+ 31%\n++ 1%"},
                        {70, "70/100", "+ 50%\n++ 20%"},
                        {85, "85/100", "+ 50%\n++ 35%"},
                        {100, "100/100", "+ 50%\n++ 50%"},
                        {101, "101/-", "+ 50%\n++ 50%"}}) {
    LeaveBuilding();
    smithLevelInfo::CurrentLv() = row.lv;
    EnterBuilding(sites::kSmith);
    EXPECT_EQ(Text("level_card/level"), row.level);
    EXPECT_EQ(Text("chances/value"), row.chances) << row.lv;
  }
}

TEST_F(SmithTest, APlainGimloAddsTwoPipsTheFifthRaisesTheLevelAndLevelThreeBringsALesson) {
  Enter([] {
    smithLevelInfo::CurrentLv() = 1;
    smithLevelInfo::CurrentExp() = 1;
    TutorialManager::TutorialPlayed(TutorialName::SmithLv) = false;
    GeneralBagOre::AddOre(OreDataList::Get(kCopper), 1);
    for (int i = 0; i < 3; ++i) AddBlockCase({2, 3}, {4, 4});
  });
  const auto forge = [this] {
    OpenNewestCase(*this);
    PlaceOre(*this, kCopper, {3, 3});
    Tap("place_ores/create");
    WaitForResult();
    Tap("result/take");
    WaitUntil([] { return !ScreenCover::IsActive(); });
  };
  EXPECT_EQ(Count("level_card/exp/pip/fill"), 1);
  // 1 pip plus 2 gives 3; 3 plus 2 reaches 5, which raises the level and empties the meter.
  for (const int pips : {3, 0}) {
    forge();
    EXPECT_EQ(Count("level_card/exp/pip/fill"), pips);
  }
  EXPECT_EQ(smithLevelInfo::CurrentLv(), 2);
  EXPECT_EQ(smithLevelInfo::CurrentExp(), 0);
  Wait(1);
  EXPECT_FALSE(TutorialManager::TutorialPlayed(TutorialName::SmithLv)) << "level 2";
  EXPECT_TRUE(CanTap("smith/open_maker"));

  // 3 plus 2 fills the meter again and brings level 3. The wait after the forging is the check: it
  // ends when the lesson has been played.
  smithLevelInfo::CurrentExp() = 3;
  forge();
  WaitUntil([] { return TutorialManager::TutorialPlayed(TutorialName::SmithLv); });
}

TEST_F(SmithTest, TheFirstGimlosGetNoEnchantThenOneAndTheFastSwitchComesAfterTen) {
  Enter([] {
    GeneralBagOre::AddOre(OreDataList::Get(kCopper), 6);
    for (int i = 0; i < 4; ++i) AddBlockCase({2, 3}, {4, 4});
  });
  struct Row {
    int made;
    int enchants;  // -1 where the roll decides
    bool fast;
  };
  for (const Row row :
       {Row{1, 0, false}, Row{2, 1, false}, Row{10, -1, false}, Row{11, -1, true}}) {
    SaveManager::saveDataStatistics->CreatedGimloCount = row.made;
    OpenNewestCase(*this);
    PlaceOre(*this, kCopper, {3, 3});
    PlaceOre(*this, kCopper, {3, 4});
    Random::ScriptInts({100});  // A free roll would ask for four.
    Tap("place_ores/create");
    WaitForResult();
    EXPECT_EQ(Shown("result/fast"), row.fast) << row.made;
    Tap("result/take");
    if (row.enchants >= 0) {
      EXPECT_EQ(std::ssize(NewestGimlo().gimloEnchantStats), row.enchants) << row.made;
    }
    WaitUntil([this] { return CanTap("smith/open_maker"); });
  }
}

TEST_F(SmithTest, QuittingBeforeTakingKeepsTheRollWithTheMostEnchants) {
  Enter([] { AddBlockCase({2, 3}, {4, 4}); });
  OpenNewestCase(*this);
  PlaceOre(*this, kCopper, {3, 3});
  PlaceOre(*this, kCopper, {3, 4});
  Random::ScriptInts({100});
  Tap("place_ores/create");
  WaitForResult();
  // Scripts a reforge that ends without enchants, as the card then shows. The roll on screen is
  // now the worse one, so the restart has to bring back the earlier roll.
  Random::ScriptInts({1, 100});
  Reforge("coins");
  EXPECT_EQ(Text("card/enchants/list"), "None");
  Restart();
  EXPECT_EQ(NewestGimlo().gimloEnchantStats.size(), 2);
  EXPECT_EQ(Owned(kCopper), 0);
}

TEST_F(SmithTest, AKillAfterTakingAGimloKeepsTheCasesAsTheyWere) {
  Enter([] { AddBlockCase({2, 3}, {4, 4}); });
  GameManager::Entity().PauseGameSave();
  OpenNewestCase(*this);
  // Added after the first case was opened, since OpenNewestCase would otherwise pick this one. Its
  // single cell tells it apart from the six-cell case, so the last check knows which one survived.
  AddBlockCase({0, 0}, {0, 0});
  PlaceOre(*this, kCopper, {3, 3});
  Tap("place_ores/create");
  WaitForResult();
  Tap("result/take");
  Wait(0.2f);
  Host().Kill();
  StartGame();
  EXPECT_EQ(GeneralBagGimlo::GetContentsSum(), 2);
  ASSERT_EQ(GeneralBagGimloCase::GetContentsSum(), 1);
  EXPECT_EQ(GeneralBagGimloCase::Get(0)->OpenGridCount(), 1);
}

TEST_F(SmithTest, TheStripsToolsReorderItsOresAndSwitchWhatTheyTell) {
  Enter([] { AddBlockCase({2, 3}, {4, 4}); });
  OpenNewestCase(*this);
  const OreData* tin = OreDataList::Get(kTin);
  EXPECT_TRUE(ShowsText(tin->GetAtkText()));
  Tap("place_ores/switch_info");
  EXPECT_FALSE(ShowsText(tin->GetAtkText()));
  EXPECT_TRUE(ShowsText(tin->oreGroup->GetLocString_Name().Resolve()));

  const Node& slots = *Find("place_ores/bag/ore_1").Parent();
  const std::function<int(const OreData*)> keys[] = {
      [](const OreData* ore) { return ore->oreGroup->DataID; },
      [](const OreData* ore) { return ore->AtkBase + ore->AtkPlus; },
      [](const OreData* ore) { return ore->DataID; }};
  for (const auto& key : keys) {
    Tap("place_ores/order");
    // Descending, with equal keys allowed side by side. The id comes from the slot's name: ore_3
    // loses its four-character prefix and becomes 3.
    EXPECT_TRUE(std::ranges::is_sorted(slots.Children(), std::greater(), [&](const Node* slot) {
      return key(OreDataList::Get(std::stoi(slot->Name().substr(std::strlen("ore_")))));
    }));
  }
}

TEST_F(SmithTest, TheGridTeachesMoreAsThePlayerForgesMore) {
  using enum TutorialName;
  Enter([] { AddBlockCase({2, 3}, {4, 4}); });
  for (const TutorialName lesson : {SmithDecideAtk, EnchantGroup, SetOreReverseTap}) {
    TutorialManager::TutorialPlayed(lesson) = false;
  }
  Tap("smith/open_maker");
  struct Step {
    int forged;
    bool power, groups, mirrorTap;
  };
  // Power appears from 1 gimlo, groups from 5 and the mirror tap from 9, with a row just below
  // each threshold. The counts have to rise, because a lesson once played stays marked for the
  // later rows.
  for (const Step step : {Step{0, false, false, false},
                          {1, true, false, false},
                          {4, true, false, false},
                          {5, true, true, false},
                          {8, true, true, false},
                          {9, true, true, true}}) {
    SCOPED_TRACE(step.forged);
    SaveManager::saveDataStatistics->CreatedGimloCount = step.forged;
    TapWhenReady("item_list/slot_0");
    Tap("choose_case/decide");
    DismissNotices();
    EXPECT_EQ(Shown("figures/attack/value"), step.power);
    EXPECT_EQ(Shown("place_ores/order"), step.groups);
    EXPECT_EQ(TutorialManager::TutorialPlayed(SetOreReverseTap), step.mirrorTap);
    Tap("place_ores/back");
  }
}

TEST_F(SmithTest, OneAdThatIsWatchedToTheEndPaysForAReforge) {
  Enter([] { AddBlockCase({2, 3}, {4, 4}); });
  OpenNewestCase(*this);
  PlaceOre(*this, kCopper, {3, 3});
  Tap("place_ores/create");
  WaitForResult();
  Tap("result/reforge");
  TapWhenReady("reforge_window/ad");
  // Skipping ends the ad without payment, so the window still offers it once the next ad is ready.
  TapWhenReady("services/ad/skip");
  WaitUntil([] { return AdsManager::Entity().adsReward->IsReady(); });
  TapWhenReady("reforge_window/ad");
  // The old result may still be on screen at this point. Seeing the forging first keeps
  // WaitForResult from accepting it.
  WaitUntilShown("result/forging");
  WaitForResult();
  Tap("result/reforge");
  EXPECT_FALSE(Usable("reforge_window/ad"));
}

TEST_F(SmithTest, AWindowOverTheGridGetsEachTapOnce) {
  Enter([] { AddBlockCase({2, 3}, {4, 4}); });
  OpenNewestCase(*this);
  Tap("place_ores/equipment");
  Wait(1);
  int clicks = 0;
  auto& back = *SubBoardMenuManager::Entity().backButton;
  // With its usual action gone the button just counts, so a tap delivered twice would show as 2.
  back.RemoveAllClickEvent();
  back.OnClickListener.Subscribe([&clicks] { ++clicks; });
  Tap(back);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SmithTest, MetersSavedWhileFullAreSettledAtTheNextStart) {
  StartPastTutorials([] {
    smithLevelInfo::CurrentExp() = 5;
    SaveManager::saveDataGeneral->recycleMeterCount = 3;
  });
  EXPECT_EQ(smithLevelInfo::CurrentExp(), 0);
  EXPECT_EQ(SaveManager::saveDataGeneral->recycleMeterCount, 0);
  // The five pips take a fresh save from level 0 to 1, which the subtraction leaves out. What
  // remains is the one reward of the full recycle meter: a level, an orb or hammers. Hammers can
  // come three at once, so having any counts as one.
  const int rewards = (smithLevelInfo::CurrentLv() - 1) + GeneralBagEndOrb::GetCount() +
                      (GeneralBagResmithHammer::GetCount() > 0);
  EXPECT_EQ(rewards, 1);
}

TEST_F(SmithTest, TooManyCasesKeepThePlayerOut) {
  Enter();
  LeaveBuilding();
  for (int i = 0; i < building_Smith::GimloCaseLimitCount; ++i) AddBlockCase({2, 3}, {4, 4});
  EXPECT_TRUE(Hidden("smith_building/case_limit"));
  AddBlockCase({2, 3}, {4, 4});
  EXPECT_TRUE(ShowsText("2001/2000"));
  // Walks away and back, so that the enter arrow is set anew for this building.
  WalkToColumn(0);
  WalkToColumn(sites::kSmith.column);
  EXPECT_FALSE(Find<CustomButton>("arrows/enter").IsEnabled());
  WalkToColumn(sites::kEquip.column);
  EXPECT_TRUE(Find<CustomButton>("arrows/enter").IsEnabled());
}

TEST_F(SmithTest, CasesAreMadeFromOresAndTheThirdRecycledOnePays) {
  Enter([] {
    // One already counted plus the two recycled at the end make three, which pays and sets the
    // meter back to 0.
    SaveManager::saveDataGeneral->recycleMeterCount = 1;
    smithLevelInfo::CurrentLv() = smithLevelInfo::MaxLv;
  });
  EXPECT_FALSE(Usable("smith/open_mold"));
  OpenFunction("cast");
  Tap("cast/ore_1");
  EXPECT_FALSE(Usable("cast/decide"));
  // Casting takes 15 tin, leaving 11 of the 26 for the mold; the 2 coppers were too few.
  Tap("cast/ore_3");
  Hold("cast/decide", 1.2f);
  WaitUntil([&] { return CanTap("cast/new_case/close"); });
  TapLink("cast/new_case/bonus/value", std::to_string(GeneralBagGimloCase::Get(0)->bEnSts.id));
  EXPECT_TRUE(Shown("catalog/enchants/list"));
  TapWhenReady("pause/back");
  TapWhenReady("cast/new_case/close");
  EXPECT_GE(GeneralBagGimloCase::Get(0)->OpenGridCount(), 18);

  TapWhenReady("menus/back");
  OpenFunction("mold");
  EXPECT_TRUE(Hidden("mold/ore_1")) << "fewer than 10";
  Tap("mold/ore_3");
  // Asks for 20 with 11 left, so the amount stops at 11, and each ore gives one open cell.
  Slide("mold/slider", 20);
  Hold("mold/decide", 1.2f);
  TapWhenReady("mold/new_case/close");
  EXPECT_EQ(GeneralBagGimloCase::Get(1)->OpenGridCount(), 11) << "All that was left";
  EXPECT_EQ(Owned(kTin), 0);
  EXPECT_FALSE(Usable("mold/decide"));

  TapWhenReady("menus/back");
  OpenFunction("recycle");
  Random::ScriptInts({80, 70});  // A level, which the smith has no use for; then three hammers.
  for (int i = 0; i < 2; ++i) {
    TapWhenReady("item_list/slot_0");
    Hold("recycle/decide", 1.1f);
  }
  Tap("menus/back");
  Wait(0.6f);
  EXPECT_EQ(Text("smith/hammers"), "×3");
  EXPECT_EQ(smithLevelInfo::CurrentLv(), smithLevelInfo::MaxLv);
  EXPECT_EQ(SaveManager::saveDataGeneral->recycleMeterCount, 0);
  for (const Ref<Node>& fill : Find<recycleMeter>("recycle/meter").fillBar) {
    EXPECT_EQ(fill->Scale().x, 0) << "the meter shows empty";
  }
}

TEST_F(SmithTest, ReinforcingUsesUpThreeSpareGimlos) {
  Enter();
  // The bench lists the newest gimlo first, so slot 0 is the root added last, and after that a
  // spare each time.
  for (int i = 0; i < 3; ++i) AddSpareGimlo({{0, 1}});
  const GimloPtr root = AddSpareGimlo({{0, 1}, {1, 1}});
  // Gives the equipped gimlo the same enchant as the spares, so that it is refused for being
  // equipped and not for a mismatch.
  GeneralBagGimlo::Get(0)->gimloEnchantStats = {{0, 1}};
  OpenFunction("reinforce");
  FillBenchSlot(*this, "reinforce/root", 0);
  FillBenchSlot(*this, "reinforce/material_0", 0);

  // The equipped gimlo is refused, which must not spoil the remove button for the next visit.
  Tap("reinforce/material_0");
  TapWhenReady("item_list/slot_2");
  EXPECT_FALSE(Usable("reinforce/select"));
  Tap("menus/back");
  Tap("reinforce/material_0");
  EXPECT_TRUE(Usable("reinforce/select"));
  Tap("menus/back");

  FillBenchSlot(*this, "reinforce/material_1", 0);
  EXPECT_FALSE(Usable("reinforce/decide"));
  FillBenchSlot(*this, "reinforce/material_2", 0);
  Hold("reinforce/decide", 1.2f);
  EXPECT_EQ(root->gimloEnchantStats, (Enchants{{0, 2}, {1, 1}}));
  EXPECT_EQ(GeneralBagGimlo::GetContentsSum(), 2);
}

TEST_F(SmithTest, CombiningNeedsRoomOnTheRoot) {
  Enter();
  const GimloPtr roomy = AddSpareGimlo({{0, 3}});
  AddSpareGimlo({{3, 1}, {4, 1}, {5, 1}});
  // The three materials share both enchants but differ in the level of enchant 0. Being the
  // newest, they fill the material slots, and the gimlo with three enchants becomes the root: 3 +
  // 2 = 5, one over the limit.
  for (int lv = 1; lv <= 3; ++lv) AddSpareGimlo({{0, lv}, {1, 2}});
  OpenFunction("combine");
  for (const char* slot : {"material_0", "material_1", "material_2", "root"}) {
    FillBenchSlot(*this, std::string("combine/") + slot, 0);
  }
  EXPECT_EQ(Text("combine/error"), "A gimlo holds at most 4 enchants");
  FillBenchSlot(*this, "combine/root", 0);
  Hold("combine/decide", 1.2f);
  // The shared enchants join at their lowest level, so enchant 0 comes in at 1 beside the root's
  // own 3 and is not merged with it. Six gimlos less three materials leave 3.
  EXPECT_EQ(roomy->gimloEnchantStats, (Enchants{{0, 3}, {0, 1}, {1, 2}}));
  EXPECT_EQ(GeneralBagGimlo::GetContentsSum(), 3);
}

TEST_F(SmithTest, AlchemyOnlyGoesDownwards) {
  Enter([] { GeneralBagOre::UseOre(OreDataList::Get(kTin), 25); });
  OpenFunction("alchemy");
  Tap("alchemy/from");
  Tap("alchemy/ore_3");
  Tap("alchemy/to");
  // The higher ore is refused: the list stays open and waits for another choice.
  Tap("alchemy/ore_5");
  EXPECT_TRUE(Shown("alchemy/ores"));
  Tap("alchemy/ore_1");
  Tap("alchemy/transmute");
  EXPECT_EQ(Owned(kTin), 0);
  EXPECT_EQ(Owned(kCopper), 3);
  EXPECT_FALSE(Usable("alchemy/transmute"));
}

}  // namespace

}  // namespace game
