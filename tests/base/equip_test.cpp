/*
 * Plays the equip menu by its buttons, then compares the screen with the bag, the worn cells and
 * the save. Enter prepares a save with two more gimlos and a chosen slot level before the menu
 * opens, and Choose runs the usual order of taps: slot, row, action. Rows in the list follow its
 * sorting, while bag indexes follow the bag, so the same number can mean different gimlos. The
 * last two tests set up the bag or cells directly, for lessons and for the enchant text.
 */
#include <gtest/gtest.h>

#include "base/buildings/building_sites.hpp"
#include "base/equip/equip_grid.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

// A default cell is set Zero, index Zero, the main slot of the first set. Both constants name a
// place and not a gimlo, so they stay usable after a restart.
constexpr EquipCell kMain;
constexpr EquipCell kSecond{EquipNumber::Zero, EquipIndex::One};

class EquipMenuTest : public GameTest {
 protected:
  /// The lists then show the gimlos of attack 200 and 100, and last the starter.
  void Enter(int slotLevel) {
    StartPastTutorials([=] {
      UpgradeInfo::CurrentLv(UpgradeInfo::UpgradeType::EquipSlot) = slotLevel;
      // The weaker gimlo is added first, though the list shows the stronger one first: its row 0
      // holds attack 200 until the sorting is changed.
      for (const int atk : {100, 200}) {
        GeneralBagGimlo::Add(std::make_shared<GimloInfo>(atk, 1, 1, std::vector<EnchantStats>(),
                                                         std::vector{OreDataList::Get(1)}));
      }
    });
    EnterBuilding(sites::kEquip);
  }

  void Choose(const char* slot, const char* row) {
    Tap(slot);
    Tap(row);
    Tap("equip/action");
  }
};

TEST_F(EquipMenuTest, ChangesTheMainGimloButNeverEmptiesItsSlot) {
  Enter(0);
  // Slot level 0 leaves slot 1 locked, so this tap must do nothing.
  Tap("equip/sets/slot_1");
  Hold("equip/sets/slot_0", 0.5f);
  EXPECT_TRUE(Hidden("equip/change")) << "neither a locked slot nor a long press opens the list";

  Tap("equip/sets/slot_0");
  EXPECT_TRUE(Hidden("equip/action"));
  Tap("item_list/slot_0");
  // Sorting drops the selection, which hides the action button again. The new order outlasts
  // closing the list: row 0 then holds the gimlo of attack 100, as the next choice shows.
  Tap("item_list/sort");
  EXPECT_TRUE(Hidden("equip/action"));
  Tap("menus/back");

  Choose("equip/sets/slot_0", "item_list/slot_0");
  EXPECT_EQ(playerEquipInfo::Current().Atk, 100);
  EXPECT_EQ(Text("equip/sets/attack/value"), "100");
  // The starter is replaced in one step, so the main slot is not empty in between.
  EXPECT_FALSE(GeneralBagGimlo::Get(0)->IsEquiped());

  Restart();
  EXPECT_EQ(kMain.Gimlo()->Atk, 100);
}

TEST_F(EquipMenuTest, MovesAGimloBetweenSlotsAndTakesItOff) {
  Enter(2);
  Choose("equip/sets/slot_1", "item_list/slot_0");
  const GimloPtr gimlo = kSecond.Gimlo();
  ASSERT_TRUE(gimlo);

  Tap("equip/tab_1");
  EXPECT_EQ(Text("equip/sets/attack/value"), "-");
  Tap("equip/sets/slot_0");
  // Row 2 is the starter, worn in the main slot. Moving it to the second set would leave that slot
  // empty, so the button is shown but disabled.
  Tap("item_list/slot_2");
  EXPECT_FALSE(Find<CustomButton>("equip/action").Interactable()) << "the main gimlo stays";
  Tap("item_list/slot_0");
  Tap("equip/action");
  // Equipping a worn gimlo moves it: the old cell is emptied, and the gimlo itself now reports set
  // One, index Zero.
  EXPECT_FALSE(kSecond.Gimlo());
  EXPECT_EQ(gimlo->GetEquipStats(), std::pair(EquipNumber::One, EquipIndex::Zero));

  Tap("equip/sets/slot_0");
  // Outside the main slot, opening a filled slot offers to take its gimlo off without a tap on a
  // row.
  EXPECT_EQ(Text("equip/action"), "Unequip");
  Tap("equip/action");
  EXPECT_FALSE(gimlo->IsEquiped());
  EXPECT_FALSE(playerEquipInfo::Entity().dowbleEquip());
}

TEST_F(EquipMenuTest, EachLessonWaitsUntilItApplies) {
  using TutorialName::EnchantDuplicate, TutorialName::EquipSubSlot, TutorialName::SwitchEquip;
  Enter(1);
  LeaveBuilding();
  // This holds the function and not a copy of the flags, so later calls read and write the current
  // ones.
  const auto played = TutorialManager::TutorialPlayed;
  for (const TutorialName lesson : {EquipSubSlot, SwitchEquip, EnchantDuplicate})
    played(lesson) = false;
  const auto visit = [this] {
    EnterBuilding(sites::kEquip);
    LeaveBuilding();
  };
  GeneralBagGimlo::Get(1)->gimloEnchantStats = {{0, 1}, {0, 2}};
  visit();
  EXPECT_FALSE(played(EquipSubSlot) || played(SwitchEquip));

  UpgradeInfo::CurrentLv(UpgradeInfo::UpgradeType::EquipSlot) = 2;
  EquipCell{EquipNumber::One, EquipIndex::Zero}.Equip(GeneralBagGimlo::Get(1));
  // Two visits leave room for one lesson in each.
  visit();
  visit();
  EXPECT_TRUE(played(EquipSubSlot) && played(SwitchEquip));
  EXPECT_FALSE(played(EnchantDuplicate)) << "its examples have not been met";

  std::vector<bool>& met = SaveManager::saveDataStatistics->EnchantUsedStatistics;
  met.assign(met.size(), true);
  visit();
  EXPECT_TRUE(played(EnchantDuplicate));
}

TEST_F(EquipMenuTest, OrdersASetsEnchantsAndDimsThoseOfOtherSlots) {
  Enter(2);
  const EnchantStats weak(0, 1);
  const EnchantStats strong(0, 2);
  kMain.Gimlo()->gimloEnchantStats = {weak};
  GeneralBagGimlo::Get(1)->gimloEnchantStats = {strong};
  kSecond.Equip(GeneralBagGimlo::Get(1));
  const std::string weakName = weak.GetEnchantName(true) + ' ';
  const std::string strongName = strong.GetEnchantName(true) + ' ';

  // The higher level comes first although it sits in the second slot. With index Zero given, the
  // enchant from the other slot is wrapped in a lower alpha, and full alpha is restored before the
  // next name.
  EXPECT_EQ(EnchantListText(EquipNumber::Zero, false), weakName + strongName);
  EXPECT_EQ(EnchantListText(EquipNumber::Zero, true, EquipIndex::Zero),
            "<alpha=#66>" + strongName + "<alpha=#FF>" + weakName);
}

}  // namespace
}  // namespace game
