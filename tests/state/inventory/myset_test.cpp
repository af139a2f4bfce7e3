/*
 * Checks how equipment presets point at bag items: most slots store an index into one of the bag's
 * lists, and -1 marks an empty slot. The bag and the presets are shared static state, so the
 * fixture fills both before a test changes them. Tests that expect presets to be added or indexes
 * to move run the manager for a frame first.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/item_samples.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;

/// Five gimlos, three of each other item and ten presets.
class MysetTest : public SceneTest {
 protected:
  MysetTest() {
    // Gimlos already in the bag count toward the five, so index 4 is the last valid one.
    while (GeneralBagGimlo::GetContentsSum() < 5)
      GeneralBagGimlo::Add(std::make_shared<GimloInfo>());
    for (int i = 0; i < 3; ++i) {
      GeneralBagHaniwa::Add(samples::Haniwa());
      GeneralBagAmulet::Add(samples::Amulet());
      GeneralBagOreTreeCase::AddCase(samples::TreeCase());
    }
    MysetManager::mysetInfos().assign(10, {.setName = "Mine"});
  }

  static void StartManager() {
    Scene::Root().AddChild().Add<MysetManager>();
    Frames(1);
  }

  static MysetInfo& Preset(int index) { return MysetManager::GetMySet(index); }
};

TEST_F(MysetTest, MissingPresetsAreAddedWithNumberedNames) {
  StartManager();
  ASSERT_EQ(MysetManager::mysetInfos().size(), 12u);
  EXPECT_EQ(Preset(9).setName, "Mine");
  EXPECT_EQ(Preset(10).setName, "Preset 11");
  EXPECT_EQ(Preset(11).GetAmuletInfo(), nullptr);
}

TEST_F(MysetTest, PresetsKeepTheirItemsWhenOthersAreDeleted) {
  Preset(4) = {"", {0, 1, 2, 3, 4, -1}, {0, 2}, {2, 1, -1}, 2, 1};
  StartManager();
  // Taken while the item is at index 4. Once gimlo 2 is gone, 3 and 4 move down to 2 and 3, and
  // the slot must still lead to this same object.
  const GimloPtr last = Preset(4).GetGimloInfo(4);

  GeneralBagGimlo::Delete(GeneralBagGimlo::Get(2));
  GeneralBagHaniwa::Delete(GeneralBagHaniwa::Get(1));
  GeneralBagOreTreeCase::DeleteCase(0);
  GeneralBagAmulet::Remove(GeneralBagAmulet::GetInfo(1));
  // This gimlo is not in the bag, so no index may move for it.
  GeneralBagGimlo::Delete(std::make_shared<GimloInfo>());

  EXPECT_THAT(Preset(4).setGimloIndexList, ElementsAre(0, 1, -1, 2, 3, -1));
  EXPECT_EQ(Preset(4).GetGimloInfo(4), last);
  EXPECT_THAT(Preset(4).setHaniwaIndexList, ElementsAre(0, 1));
  // Totems are stored by ID, not by list position, so the deletions leave them alone.
  EXPECT_THAT(Preset(4).setTotemIDList, ElementsAre(2, 1, -1));
  EXPECT_EQ(Preset(4).setOreTreeCaseIndex, 1);
  EXPECT_EQ(Preset(4).setAmuletIndex, -1);
}

TEST_F(MysetTest, EntriesOutsideTheirListsAreEmptiedAtStartUp) {
  Preset(0) = {"", {4, 5, -7, 0, 999, -1}, {3, 2}, {4, 500, -2}, 3, 2};
  MysetManager::ClearStaleEntries();
  EXPECT_THAT(Preset(0).setGimloIndexList, ElementsAre(4, -1, -1, 0, -1, -1));
  EXPECT_THAT(Preset(0).setHaniwaIndexList, ElementsAre(-1, 2));
  EXPECT_THAT(Preset(0).setTotemIDList, ElementsAre(4, -1, -1));
  EXPECT_EQ(Preset(0).setOreTreeCaseIndex, -1);
  EXPECT_EQ(Preset(0).setAmuletIndex, 2);
}

TEST_F(MysetTest, AnItemKnowsTheFirstPresetThatHoldsIt) {
  // Preset 2 must win over preset 7, although it holds the gimlo in a later slot.
  Preset(2).setGimloIndexList[5] = Preset(7).setGimloIndexList[0] = 3;
  int index = 0;
  EXPECT_TRUE(GeneralBagGimlo::Get(3)->IsSetInMyset(&index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(GeneralBagGimlo::Get(1)->IsSetInMyset(&index));
  EXPECT_EQ(index, -1);
  // Items outside the bag must not be taken for the empty slots.
  EXPECT_FALSE(GimloInfo().IsSetInMyset());
  EXPECT_FALSE(samples::Haniwa()->IsSetInMyset());
}

}  // namespace
}  // namespace game
