/*
 * Follows haniwa and totems through the screens, from the artifact that holds them to their effect
 * on the player's stats. The first test starts without either and goes through identifying, the
 * lessons, equipping and a dig, comparing stats from before and after. The second starts with
 * three equipped totems and checks that slots, the pole and the list of active totems stay in
 * step.
 */
#include <gtest/gtest.h>

#include "base/buildings/building_sites.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "player/stats/player_equip_info.hpp"
#include "player/stats/totem_data_ext.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ruin_samples.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/totems/totem_pole.hpp"

namespace game {
namespace {

using TotemSlot = TotemSetInfo::SlotIndex;
using CompanionsTest = GameTest;

TEST_F(CompanionsTest, AFirstHaniwaAndTotemRaiseTheirBuildingsAndActInTheNextRun) {
  constexpr int kMoleHead = 1;
  StartPastTutorials([] {
    // These lessons must be open again, as the test waits for two of them and needs the one on
    // parts unplayed.
    for (const auto name : {TutorialName::Haniwa, TutorialName::HaniwaParts, TutorialName::Totem}) {
      TutorialManager::TutorialPlayed(name) = false;
    }
    UseEveryEnchant();
    GiveArtifacts(ArtifactType::Haniwa, 1, GhostRank::Two, 20);
    GiveArtifacts(ArtifactType::Totem, 1);
  });
  const TotemData* totem = TotemDataList::Entity().criticalTotem;
  // Taken before there is any companion, as the base for the comparison at the end.
  const auto digSpeed = playerEquipInfo::Current().SpeedDig;
  const auto critDamage = playerEquipInfo::Current().CalcCriticalMulti();
  EXPECT_FALSE(Find<BuildingBase>("haniwa_building").IsBuildingOpen());

  EnterBuilding(sites::kArtifactOpen);
  // The draws are the 100 that brings an enchant, enchant 0, the head and body 0. The enchant is
  // dropped again because the lesson on parts has not been played.
  Random::ScriptInts({100, 0, kMoleHead, 0});
  Tap("single/tap");
  WaitUntil([] { return TutorialManager::TutorialPlayed(TutorialName::Haniwa); });
  DismissNotices();
  TapWhenReady("single/next");
  // The totem is chosen by its ID, so that its effect shows in the critical damage checked below.
  Random::ScriptInts({totem->DataID});
  TapWhenReady("single/tap");
  WaitUntil([] { return TutorialManager::TutorialPlayed(TutorialName::Totem); });
  LeaveBuilding();

  EnterBuilding(sites::kHaniwa);
  // Fusion needs another haniwa as material, and this is the only one.
  EXPECT_FALSE(CanTap("to_fusion/button"));
  Tap("to_slots");
  Tap("sections/slot_1");
  EXPECT_TRUE(Shown("sections")) << "the second slot is locked";
  Tap("sections/slot_0");
  TapWhenReady("item_list/slot_0");
  Tap("haniwa_house/choose");
  LeaveBuilding();

  EnterBuilding(sites::kTotem);
  Tap("totems/slot_1");
  EXPECT_TRUE(Shown("totems/slots")) << "the second slot is locked";
  Tap("totems/slot_0");
  Tap(fmt::format("totems/totem_{}", totem->DataID));
  Tap("totems/decide");
  LeaveBuilding();

  // The effects are read only after the player has left for the ground and dug.
  DigDown(1);
  const HaniwaPtr haniwa = HaniwaSetInfo::Get(HaniwaSetInfo::SlotIndex::Zero);
  ASSERT_TRUE(haniwa);
  EXPECT_FALSE(haniwa->hasBEn) << "no bonus before the lesson on parts";
  EXPECT_GT(playerEquipInfo::Current().SpeedDig, digSpeed);
  EXPECT_GT(playerEquipInfo::Current().CalcCriticalMulti(), critDamage);
}

TEST_F(CompanionsTest, ATotemMovesBetweenSlotsAndThePoleFollows) {
  StartPastTutorials([] {
    BuyEveryRuinUpgrade();
    for (const int id : {0, 1, 2}) GeneralBagTotem::Add(TotemDataList::Get(id), 10);
    // Totem n starts in slot n, which makes each move below easy to follow.
    EquipTotems({TotemDataList::Get(0), TotemDataList::Get(1), TotemDataList::Get(2)});
  });
  EnterBuilding(sites::kTotem);
  Tap("totems/slot_0");
  // Totem 3 has no copies, so it is not offered.
  EXPECT_TRUE(Hidden("totems/totem_3"));
  Tap("totems/totem_2");
  Tap("totems/decide");
  // Totem 2 was in slot 2. It moves instead of being worn twice, which leaves slot 2 empty and
  // puts totem 0 out of use.
  EXPECT_EQ(TotemSetInfo::GetInfo(TotemSlot::Zero), TotemDataList::Get(2));
  EXPECT_FALSE(TotemSetInfo::IsSetted(TotemSlot::Two));
  const auto& units = setTotemLooks::Entity().buildTotemUnits;
  // Slot 1 now stands on the ground and slot 0 on top of it, one unit of 0.975 higher.
  EXPECT_FLOAT_EQ(units[1]->GetNode().Position().y, 0);
  EXPECT_FLOAT_EQ(units[0]->GetNode().Position().y, 0.975f);

  Tap("totems/slot_1");
  // Totem 1 is still in this slot and nothing else is chosen, so the button takes it off.
  EXPECT_EQ(Text("totems/decide"), "Remove");
  Tap("totems/decide");
  EXPECT_EQ(playerEquipInfo::Entity().activeTotemsList, std::vector{TotemDataList::Get(2)});
}

}  // namespace
}  // namespace game
