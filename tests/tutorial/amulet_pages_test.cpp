/*
 * Plays the amulet case tutorial to its materials page and counts the ore pictures there, once
 * with an amulet in the bag and once with an empty bag.
 */
#include "state/inventory/general_bag_items.hpp"
#include "support/driver_test.hpp"
#include "support/game/notice_stage.hpp"
#include "support/game/sample_amulet.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

class AmuletPagesTest : public DriverTest {
 protected:
  int MaterialsOnLastPage() {
    // Forcing plays the tutorial even if it counts as played; the two advances then lead from page
    // 0 to page 2.
    TutorialManager::ForcePlayTutorial(TutorialName::AmuletSelectCase, 0);
    TapWhenReady("tutorial/advance");
    TapWhenReady("tutorial/advance");
    WaitUntilShown("tutorial/materials");
    return Count("tutorial/materials/ore");
  }
};

TEST_F(AmuletPagesTest, TheCasePageShowsThePlayersFirstAmulet) {
  Start(BuildNoticeStage);
  GeneralBagAmulet::Add(SampleAmulet(AmuletInfo::BonusEffectType::None));
  EXPECT_EQ(MaterialsOnLastPage(), 3);
}

TEST_F(AmuletPagesTest, WithoutAnAmuletItKeepsItsOwnPictures) {
  Start(BuildNoticeStage);
  EXPECT_EQ(MaterialsOnLastPage(), 4);
}

}  // namespace
}  // namespace game
