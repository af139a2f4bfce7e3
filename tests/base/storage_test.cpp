/*
 * Throws items away from the storage building's shelves, one at a time and in bulk, and checks
 * which ones are spared. A single item needs a held button and must not be equipped, in a preset
 * or a favourite. The bulk window filters cases by cost, cells and enchant, and shows how many it
 * would take before the trash button is held.
 */
#include <gtest/gtest.h>

#include "base/buildings/building_sites.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/widgets/double_slider.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "support/game/sample_items.hpp"

namespace game {
namespace {

class StorageTest : public GameTest {
 protected:
  bool CanTrash() { return Find<CustomButton>("storage/trash").Interactable(); }

  static GimloCasePtr AddCase(int cost, int cells, std::optional<EnchantStats> bonus = {}) {
    const GimloCasePtr gimloCase = GimloCaseCreater::CreateGimloCase(cells, bonus);
    gimloCase->baseCost = cost;
    GeneralBagGimloCase::Add(gimloCase);
    return gimloCase;
  }
};

TEST_F(StorageTest, ThrowsAwayOnlySpareItems) {
  StartPastTutorials();
  StockBagWithSamples();
  EnterBuilding(sites::kStorage);
  for (const char* shelf : {"shelves/haniwa", "shelves/tree_cases", "shelves/amulets"}) {
    Tap(shelf);
    Tap("item_list/slot_0");
    EXPECT_FALSE(CanTrash()) << shelf << ": equipped";
    Tap("item_list/slot_1");
    Hold("storage/trash", 1.2f);
    Tap("menus/back");
    EXPECT_EQ(Text(std::string(shelf) + "/count"), "×7");
  }
  // The preset names its amulet by position in the bag, so removing another amulet ahead of it has
  // to lower that number.
  EXPECT_EQ(MysetManager::GetMySet(0).setAmuletIndex, 6) << "the preset follows its amulet";

  Tap("shelves/gimlos");
  Tap("item_list/slot_1");
  EXPECT_FALSE(CanTrash()) << "in a preset";
  Tap("item_list/slot_0");
  Tap("item_list/favourite");
  EXPECT_FALSE(CanTrash());
  Tap("item_list/favourite");
  Tap("storage/trash");
  EXPECT_EQ(GeneralBagGimlo::GetContentsSum(), 9) << "a tap is not enough";
  Hold("storage/trash", 1.2f);
  EXPECT_EQ(GeneralBagGimlo::GetContentsSum(), 8);
  EXPECT_EQ(SaveManager::saveDataStatistics->TrashCountGimlo, 1);
  EXPECT_FALSE(CanTrash());
}

TEST_F(StorageTest, BulkTrashTakesWhatMeetsEveryCondition) {
  StartPastTutorials();
  std::vector<bool>& met = SaveManager::saveDataStatistics->EnchantUsedStatistics;
  met.assign(met.size(), false);
  met[0] = met[1] = true;
  AddCase(2, 10);
  AddCase(3, 12);
  AddCase(2, 10, EnchantStats(1, 1));
  // Braces evaluate their calls from left to right, so kept lists the cases in the order they
  // enter the bag. In turn they are too dear, too large, a favourite, spared by the later choice
  // of enchant, and never met.
  const ItemList<GimloCaseInfo> kept{AddCase(4, 10), AddCase(2, 14), AddCase(2, 10),
                                     AddCase(2, 10, EnchantStats(0, 1)),
                                     AddCase(2, 10, EnchantStats(2, 1))};
  kept[2]->SetFavorite(true);

  EnterBuilding(sites::kStorage);
  EXPECT_TRUE(Shown("shelves/haniwa/lock"));
  Find<DoubleSlider>("bulk_trash/cost/slider").values = {2, 3};
  Find<DoubleSlider>("bulk_trash/cells/slider").values = {10, 12};
  Tap("storage/clear_out");
  // These are the two plain cases within both ranges. One tap on kind counts the two with the met
  // enchants 0 and 1 instead, and a second counts both sorts, 2 + 2 = 4.
  EXPECT_EQ(Text("bulk_trash/target"), "2 / 8");
  Tap("bulk_trash/kind");
  EXPECT_EQ(Text("bulk_trash/target"), "2 / 8") << "an enchant never met is spared";
  Tap("bulk_trash/kind");
  EXPECT_EQ(Text("bulk_trash/target"), "4 / 8");

  Tap("bulk_trash/choose");
  TapWhenReady("enchant_window/value_0");
  // Reversing turns the choice of enchant 0 into everything but it, so that case drops out and
  // three of the four go.
  Tap("enchant_window/reverse");
  Tap("enchant_window/decide");
  WaitUntilGone("enchant_window");
  Hold("bulk_trash/trash", 2.2f);
  EXPECT_EQ(GeneralBagGimloCase::CaseBag(), kept);
  EXPECT_EQ(SaveManager::saveDataStatistics->TrashCountGimloCase, 0);
}

}  // namespace
}  // namespace game
