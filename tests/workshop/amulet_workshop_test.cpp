/*
 * Plays through the amulet workshop as a player does: buying access, setting chips at the bench,
 * lifting a curse, choosing what to wear and meeting the lessons on the way. Screen steps drive
 * the game, while the results are read from the bag, the equipped slot, the player's stats and the
 * save data. The tests keep the pointer to the amulet that the game itself holds, so changes made
 * at the bench show up in it directly. Lessons have to be forgotten before they can appear, since
 * each test starts past the tutorials.
 */
#include "core/motion/screen_cover.hpp"
#include "engine/audio/audio.hpp"
#include "engine/text/label.hpp"
#include "menu/lists/item_lists.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/amulet_steps.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ground_samples.hpp"
#include "support/game/sample_amulet.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using enum TutorialName;

class AmuletWorkshopTest : public GameTest {
 protected:
  static bool Played(TutorialName name) { return TutorialManager::TutorialPlayed(name); }
  static const equipInfo& Stats() { return playerEquipInfo::Current(); }

  static void Forget(std::initializer_list<TutorialName> names) {
    for (TutorialName name : names) TutorialManager::TutorialPlayed(name) = false;
  }

  /// What so many steps of a meter add to its stat.
  static int Steps(AmuletStat stat, int count) {
    // The stat's enum value is the index into the table. A negative count gives a loss:
    // Steps(AmuletStat::BagSize, -2) is minus twice the margin.
    return AmuletCreateInfos::Entity().amuletStatsClasses[static_cast<size_t>(stat)].marginValue *
           count;
  }

  /// Returns the amulet as the game holds it.
  AmuletPtr StartAtBenchWith(AmuletPtr (*make)()) {
    // The amulet goes into the bag before the workshop is entered, so that there is something to
    // select for the bench.
    StartPastTutorials([make] { GeneralBagAmulet::Add(make()); });
    EnterAmuletWorkshop(*this);
    OpenAmuletBench(*this);
    return GeneralBagAmulet::GetInfo(0);
  }

  void Play(const std::vector<ChipMove>& moves) {
    for (const ChipMove& move : moves) {
      SetChip(*this, move.slot, move.corner, move.turns);
      // A chip can set off a lesson that covers the bench, so any notice is closed before the next
      // chip is dragged.
      DismissNotices();
    }
  }
};

TEST_F(AmuletWorkshopTest, ANewcomerUnlocksItPowersTheFirstAmuletAndFindsASecond) {
  StartPastTutorials([] {
    SaveManager::saveDataGeneral->UpgradeLvList = {10, 10, 5, 1};
    SaveManager::saveDataGeneral->openedUpgradeAmuletSlot = true;
    SaveManager::saveDataBag->CoinCount = 5000;
    Lay({0, -1}, BlockInfo(BlockType::AmuletStatue, 3));
    // Without this the lessons would count as played, and the checks on Played below would pass
    // without anything having been shown.
    Forget({AmuletFirstIntro, AmuletSelectCase, AmuletSetOre, AmuletRotateOre, AmuletHelpChip,
            AmuletFullSet, AmuletGetNew, AmuletNewHelpSystem});
  });
  EnterBuilding(sites::kUpgrade);
  HoldUntil("upgrade/amulet/buy", [] { return SaveManager::saveDataGeneral->amuletUnlocked; });
  WaitUntil([] { return AmuletSetInfo::IsEquipped(); });
  TapWhenReady("arrows/enter");
  DismissNotices();
  EXPECT_TRUE(Shown("to_wear/lock"));
  // Taken while the amulet is worn but still without chips, so later differences come from its
  // powered tiles alone.
  const auto plainSpeed = Stats().SpeedMove;
  const auto plainCritical = Stats().CriticalPer;

  OpenAmuletBench(*this);
  EXPECT_TRUE(Hidden("bench/page")) << "help chips come with the fifth chip";
  EXPECT_EQ(Count("bench/bare_effects/mark"), 0) << "the first amulet has no effect tiles";
  EXPECT_TRUE(ShowsText("70 slots")) << "the bag as the player has it";
  Play(kStarterSolution);
  const AmuletPtr first = GeneralBagAmulet::GetInfo(0);
  EXPECT_EQ(first->CurrentPowerCount(), first->MaxPowerCount());
  // Exactly one fanfare for filling the case; the count is read again after the amulet has been
  // reopened.
  EXPECT_EQ(Audio::PlayCount("effects/case_full_set"), 1);
  EXPECT_TRUE(Played(AmuletRotateOre) && Played(AmuletFullSet) && Played(AmuletHelpChip));
  Wait(1.5f);
  EXPECT_TRUE(CanTap("bench/page"));

  Tap("bench/done");
  TapWhenReady("amulet/select");
  EXPECT_EQ(Audio::PlayCount("effects/case_full_set"), 1) << "opening a full amulet is no feat";
  TapWhenReady("bench/done");
  TapWhenReady("menus/back");
  EXPECT_TRUE(Hidden("to_wear/lock"));
  LeaveBuilding();
  // The lesson about getting another amulet comes on leaving the building with the first one
  // filled.
  EXPECT_TRUE(Played(AmuletGetNew));
  // Two tiles of speed, to which the full set adds, and three of critical chance.
  const auto speed = plainSpeed + Steps(AmuletStat::MoveSpeed, 2 + AmuletInfo::FullSetBonusCount);
  EXPECT_EQ(Stats().SpeedMove, speed);
  EXPECT_EQ(Stats().CriticalPer, plainCritical + Steps(AmuletStat::CritChance, 3));

  DismissNotices();
  // The statue was laid one cell below the surface here, so a single dig yields the second amulet.
  WarpTo({0, 0});
  DigDown(1);
  CollectDrops();
  DismissNotices();
  Restart();
  // After the restart, both the collection and the speed from the worn amulet must come back from
  // the save.
  EXPECT_EQ(GeneralBagAmulet::GetContentsSum(), 2);
  EXPECT_EQ(Stats().SpeedMove, speed);
}

TEST_F(AmuletWorkshopTest, PoweringEveryCursedTileLiftsTheCurseForGood) {
  const AmuletPtr amulet = StartAtBenchWith(CursedAmulet);
  Play({kCurseSolution[0], kCurseSolution[1]});
  // Two of the three chips leave a cursed tile without power, so the ceremony has not started.
  EXPECT_FALSE(ScreenCover::IsActive());
  Play({kCurseSolution[2]});
  Wait(2.5f);
  // The state changes only late in the ceremony: after 2.5 seconds the amulet still counts as
  // cursed.
  EXPECT_EQ(amulet->curseState, AmuletInfo::CurseState::Curse);
  // These two taps go to bare positions under the cover. If they got through, the first would
  // leave the bench and the second could pick up a chip.
  Tap(Find("bench/done").WorldPosition());
  Tap(Find("bench/cell_1_1").WorldPosition());
  WaitUntil([] { return !ScreenCover::IsActive(); }, 2);
  EXPECT_EQ(amulet->curseState, AmuletInfo::CurseState::Purify);
  ASSERT_EQ(amulet->setOreStatsList.size(), 3u) << "nothing takes touches meanwhile";

  Hold("bench/reset", 1.3f);
  EXPECT_TRUE(amulet->setOreStatsList.empty());
  // Emptying the case takes the power away but doesn't bring the curse back; the bonus is merely
  // dimmed to 0.3.
  EXPECT_EQ(amulet->curseState, AmuletInfo::CurseState::Purify);
  EXPECT_FLOAT_EQ(Find<Label>("bench/bonus/enchant").Alpha(), 0.3f);
  Play(kCurseSolution);
  // Solving the case again starts no second ceremony, since there is no curse left to lift.
  EXPECT_FALSE(ScreenCover::IsActive());

  Tap("bench/done");
  TapWhenReady("menus/back");
  Tap("amulet/to_wear");
  // With nothing worn and nothing chosen there is no action to offer, so the button stays hidden
  // until a slot is tapped.
  EXPECT_TRUE(Hidden("amulet/wear/action"));
  TapWhenReady("item_list/slot_0");
  Tap("amulet/wear/action");
  EXPECT_TRUE(Shown("amulet/worn"));
  EXPECT_EQ(Stats().enchantsList.size(), 1u);
  // The purified amulet still has its drawbacks: two steps of bag size are lost while it is worn.
  EXPECT_EQ(Stats().BagPlus, Steps(AmuletStat::BagSize, -2));
  Tap("amulet/to_wear");
  EXPECT_EQ(Text("amulet/wear/action"), "Take off");
  Tap("amulet/wear/action");
  EXPECT_TRUE(Stats().enchantsList.empty());
}

TEST_F(AmuletWorkshopTest, TheWearButtonTakesOffTheWornAmuletAndPutsOnAnyOther) {
  StartPastTutorials([] {
    GeneralBagAmulet::Add(SampleAmulet(AmuletInfo::BonusEffectType::None));
    GeneralBagAmulet::Add(SampleAmulet(AmuletInfo::BonusEffectType::Enchant));
  });
  AmuletSetInfo::Equip(GeneralBagAmulet::GetInfo(0));
  EnterAmuletWorkshop(*this);
  Tap("amulet/to_wear");
  const auto& list = Find<bagAmuletList>("wear/list_parent");
  // The list's order isn't taken for granted: the worn amulet is looked up, and 1 - wornRow gives
  // the other of the two rows.
  const int wornRow = list.GetInfo(0) == AmuletSetInfo::EquippedAmuletInfo() ? 0 : 1;
  // Kept as a pointer before anything is equipped, so the check below doesn't depend on the row
  // staying where it is.
  const AmuletPtr other = list.GetInfo(1 - wornRow);

  // With nothing chosen, the button refers to the worn amulet.
  EXPECT_EQ(Text("amulet/wear/action"), "Take off") << "nothing chosen";
  TapWhenReady(fmt::format("item_list/slot_{}", wornRow));
  EXPECT_EQ(Text("amulet/wear/action"), "Take off") << "the worn one chosen";
  Tap(fmt::format("item_list/slot_{}", 1 - wornRow));
  EXPECT_EQ(Text("amulet/wear/action"), "Equip") << "another one chosen";
  Tap("amulet/wear/action");
  EXPECT_EQ(AmuletSetInfo::EquippedAmuletInfo(), other);
  EXPECT_TRUE(Shown("amulet/worn")) << "back at the hub";

  TapWhenReady("amulet/to_wear");
  EXPECT_EQ(Text("amulet/wear/action"), "Take off");
  Tap("amulet/wear/action");
  EXPECT_FALSE(AmuletSetInfo::IsEquipped());
  EXPECT_TRUE(Shown("amulet/nothing_worn"));
}

TEST_F(AmuletWorkshopTest, ALessonMayInterruptThePurificationOfATotemAmulet) {
  const AmuletPtr amulet = StartAtBenchWith(CursedAmulet);
  // The bench works on this same object, so changing it here turns the amulet on the bench into a
  // totem one.
  amulet->bonusEffectType = AmuletInfo::BonusEffectType::Totem;
  Forget({AmuletTotemEffect});
  Play({kCurseSolution[0], kCurseSolution[1]});
  EXPECT_FALSE(Played(AmuletTotemEffect)) << "a totem needs all three tiles";
  Play({kCurseSolution[2]});
  EXPECT_TRUE(Played(AmuletTotemEffect));
  // Play has already closed the lesson by now, so the cover that remains belongs to the
  // purification, which goes on to its end.
  EXPECT_TRUE(ScreenCover::IsActive()) << "the lesson leaves the bench covered";
  WaitUntil([] { return !ScreenCover::IsActive(); }, 5);
  EXPECT_EQ(amulet->curseState, AmuletInfo::CurseState::Purify);
}

TEST_F(AmuletWorkshopTest, LaterLessonsComeAsTheCollectionGrows) {
  // Fills up to a total instead of adding a fixed number: with two amulets in the bag, collect(3)
  // adds one.
  const auto collect = [](int count) {
    while (GeneralBagAmulet::GetContentsSum() < count) GeneralBagAmulet::Add(CursedAmulet());
  };
  StartPastTutorials([&] {
    collect(2);
    Forget({AmuletNewHelpSystem, AmuletHelpChip, SetOreRotateTap, SetOreReverseTap, AmuletGoDic,
            AmuletOreMat});
  });
  EnterAmuletWorkshop(*this);
  DismissNotices();
  OpenAmuletBench(*this);
  EXPECT_TRUE(Played(AmuletHelpChip)) << "an old hand is shown the help chips at once";
  EXPECT_TRUE(CanTap("bench/page"));
  EXPECT_FALSE(Played(SetOreRotateTap));

  // The collection grows while the bench is open; the lessons appear only when an amulet is
  // selected again.
  collect(3);
  Tap("bench/done");
  TapWhenReady("amulet/select");
  EXPECT_TRUE(Played(SetOreRotateTap) && Played(SetOreReverseTap));
  DismissNotices();
  Tap("bench/done");
  collect(4);
  LeaveBuilding();
  // Four amulets are not yet enough for this lesson; with the fifth, it comes on leaving the
  // building.
  EXPECT_FALSE(Played(AmuletGoDic));

  collect(5);
  // The lesson is tied to leaving, so the building has to be entered once more.
  EnterBuilding(sites::kAmulet);
  LeaveBuilding();
  EXPECT_TRUE(Played(AmuletGoDic));
}

TEST_F(AmuletWorkshopTest, ChipsAreTurnedMovedAndThrownAway) {
  const AmuletPtr amulet = StartAtBenchWith(CursedAmulet);
  const std::vector<AmuletInfo::SetOreStats>& chips = amulet->setOreStatsList;
  Tap("bench/rotate");
  SetChip(*this, "ore_0", {0, 0}, 1);
  SetChip(*this, "mini_slot", {2, 2});
  ASSERT_EQ(chips.size(), 2u);
  EXPECT_EQ(chips[0].oreDir, Direction::Down);
  EXPECT_EQ(chips[1], AmuletInfo::SetOreStats({2, 2}, 12, true, Direction::Right));
  // The corner is still occupied by the first chip, so the drop is refused and neither chip
  // changes.
  SetChip(*this, "ore_0", {0, 0});
  EXPECT_EQ(chips.size(), 2u) << "the place is taken";

  SetChip(*this, "cell_1_1", {2, 0});
  ASSERT_EQ(chips.size(), 2u);
  // Moving takes the chip out of the list and appends it again, so the former chips[0] is now
  // chips[1]. It keeps its ore and its direction.
  EXPECT_EQ(chips[1], AmuletInfo::SetOreStats({2, 0}, 1, true, Direction::Down));
  EXPECT_EQ(amulet->CurrentPowerCount(), 0);
  // Letting go of a chip away from the grid throws it out, even over another control.
  Drag("bench/cell_3_1", "bench/rotate");
  EXPECT_EQ(chips.size(), 1u);
  EXPECT_EQ(Count("bench/set_chips/chip"), 1);

  // A sideways drag along the row of slots scrolls it by 600 units and must not pick up a chip on
  // the way.
  const float y = Find("bench/ore_1").WorldPosition().y;
  Drag(Vec2(900, y), Vec2(300, y));
  EXPECT_TRUE(Hidden("bench/mini_slot")) << "the fourth slot has come into view";
  EXPECT_EQ(chips.size(), 1u);
}

}  // namespace
}  // namespace game
