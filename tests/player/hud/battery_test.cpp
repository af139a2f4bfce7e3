/*
 * Plays short runs against the battery and checks its energy arithmetic: what orbs add, what use
 * takes away, when an empty battery costs a bag slot and how totems bend these rules. Size bonuses
 * and totems are set before GoDown starts the run; a bless is switched on during it, to compare
 * before and after.
 */
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/base/random.hpp"
#include "hud_test.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/player_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "support/game/equip_samples.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

class BatteryTest : public HudTest {
 protected:
  static groundBatteryUI& Battery() { return groundBatteryUI::Entity(); }
  static void EquipTwo(const TotemData* totem) {
    EquipTotems({totem, totem});
    playerEquipInfo::Entity().SetEquip(false);
  }
  // Replaces the whole list of active blesses, so this totem's is the one in force.
  static const OreBlessData& Bless(const TotemData* totem) {
    playerEquipInfo::Entity().activeOreBlessList = {totem->ThisOreBless()};
    return *totem->ThisOreBless();
  }
  static void Repeat(int times, const Action& action) {
    for (int i = 0; i < times; ++i) action();
  }
};

TEST_F(BatteryTest, TheFirstBatteryIsLargerAndAnEmptyOneTakesASlot) {
  TutorialManager::TutorialPlayed(TutorialName::UseEnergy) = false;
  GoDown();
  Battery().GetGasOrb();
  EXPECT_EQ(Battery().CurrentEnergy(), 15);
  // 15 - 12 leaves 3, and the orb adds a tenth of 10, giving 4. Using those 4 empties the battery,
  // so a fresh one of 10 takes over.
  Battery().UseBattery(12);
  Battery().GetGasOrb();
  EXPECT_EQ(Battery().CurrentEnergy(), 4);
  Battery().UseBattery(4);
  EXPECT_EQ(Battery().CurrentEnergy(), 10);
  DismissNotices();
  CollectDrops();
  EXPECT_EQ(groundBagUI::Entity().itemCount(), 1);

  Surface();
  Battery().GetGasOrb();
  EXPECT_EQ(Battery().CurrentEnergy(), 0);
}

TEST_F(BatteryTest, AnOrbGivesATenthOfTheSizeRoundedHalfToEven) {
  const int base = UpgradeInfo::GetCurrentMaxEnergy();
  // 25 gives 2.5, rounded to 2, and 35 gives 3.5, rounded to 4.
  for (const auto& [size, orb] : {std::pair{25, 2}, std::pair{35, 4}}) {
    playerEquipInfo::Current().EnergyPlus = size - base;
    GoDown();
    Battery().UseBattery(10);
    const int before = Battery().CurrentEnergy();
    Battery().GetGasOrb();
    EXPECT_EQ(Battery().CurrentEnergy() - before, orb) << size;
    Surface();
  }
}

TEST_F(BatteryTest, EitherOfTwoHungryTotemsSavesTheSlot) {
  EquipTwo(TotemDataList::Entity().hungryTotem);
  GoDown();
  const int chance = 20 + playerEquipInfo::Current().PlusPercentChance;
  for (const int secondRoll : {chance, chance + 1}) {
    // The first totem's roll just misses, so the second decides: a roll equal to the chance saves
    // the slot, one above it does not. The bag keeps its content between rounds.
    Random::ScriptInts({chance + 1, secondRoll});
    Battery().UseBattery(99);
    CollectDrops();
    EXPECT_EQ(groundBagUI::Entity().itemCount(), secondRoll - chance);
  }
}

TEST_F(BatteryTest, TheStoreTotemLetsOrbsFillPastTheSize) {
  EquipTwo(Battery().storeTotem);
  GoDown();
  Repeat(60, [] { Battery().GetGasOrb(); });
  EXPECT_EQ(Battery().CurrentEnergy(), 20);

  const float extra = Bless(Battery().storeTotem).GetCurrentValueFloatWhenDig();
  Repeat(60, [] { Battery().GetGasOrb(); });
  EXPECT_GT(Battery().CurrentEnergy(), 20);
  EXPECT_EQ(Battery().CurrentEnergy(), RoundToInt((2 + extra) * 10));
}

TEST_F(BatteryTest, GrowthTotemsEnlargeItUpToTheirCapForOneRun) {
  const Action critical = [] { PlayerManager::Entity().OnCriticalListener.Raise(); };
  EquipTwo(Battery().growthTotem);
  GoDown();
  // Each totem adds 1 per critical up to 100, so the last 10 raises change nothing: 10 + 2 × 100 =
  // 210.
  Repeat(110, critical);
  EXPECT_EQ(Battery().MaxEnergy(), 210);
  EXPECT_EQ(Battery().CurrentEnergy(), 10);

  const int extra = Bless(Battery().growthTotem).GetCurrentValueIntWhenDig();
  Repeat(extra + 5, critical);
  EXPECT_EQ(Battery().MaxEnergy(), 210 + 2 * extra);

  Surface();
  GoDown();
  // Growth starts over with the run: 10 + 2 × 1 = 12.
  critical();
  EXPECT_EQ(Battery().MaxEnergy(), 12);
}

}  // namespace
}  // namespace game
