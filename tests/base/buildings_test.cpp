/*
 * Drives the street of buildings through the scene itself: the player is warped or walked to a
 * cell, and the tests read which name plate is up, which arrow buttons can be tapped and whether a
 * menu is open. The fixture looks its objects up by scene path on each call. Offered is the shared
 * probe: besides returning the building, it checks that the enter and up buttons agree with the
 * plates. Since plates and menus are animated, waits must come between an action and its check.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/buildings/building_base.hpp"
#include "base/buildings/building_manager.hpp"
#include "base/buildings/building_sites.hpp"
#include "engine/text/label.hpp"
#include "menu/framework/building_menu_base.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/player_manager.hpp"
#include "state/ground/ground_array.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "support/game/shop_steps.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

class BuildingsTest : public GameTest {
 protected:
  BuildingManager& Street() { return Find<BuildingManager>("world/buildings"); }
  BuildingMenuManager& Menus() { return Find<BuildingMenuManager>("menus"); }

  // The node's name is the site's name plus "_building", so a site whose name differs from its
  // node cannot be found here.
  BuildingBase& At(const BuildingSite& site) {
    return Find<BuildingBase>(std::string(site.name) + "_building");
  }

  /// The building whose name plate is up, once the plates have come to rest.
  const BuildingBase* Offered() {
    Wait(0.4f);
    const BuildingBase* offered = nullptr;
    for (const auto& building : Street().Buildings()) {
      // A plate counts as down only at a horizontal scale of exactly zero. One still shrinking
      // would be taken for a second plate, hence the wait above.
      if (building->nameTM->Scale().x == 0) continue;
      EXPECT_EQ(offered, nullptr) << "two plates are up";
      offered = building.Get();
    }
    // Enter and up replace each other: enter can be tapped just when a plate is up, and up just
    // when none is. Every call of Offered checks this as well.
    EXPECT_EQ(CanTap("arrows/enter"), offered != nullptr);
    EXPECT_EQ(CanTap("arrows/up"), offered == nullptr);
    return offered;
  }
};

TEST_F(BuildingsTest, TheEnterButtonFollowsThePlayerThroughTheAreas) {
  StartPastTutorials();
  Street().OnClickEnter();
  EXPECT_FALSE(Menus().WhileOpenMenu()) << "there is nothing to enter yet";

  const BuildingBase& smith = At(sites::kSmith);
  // Cells are column and row, with row 0 on the surface. The area includes both its end columns:
  // one column further left offers nothing, and neither does one row down at the right end.
  const std::pair<Cell, const BuildingBase*> steps[] = {
      {{smith.AreaPosLeft() - 1, 0}, nullptr},
      {{smith.AreaPosLeft(), 0}, &smith},
      {{smith.AreaPosRight(), 0}, &smith},
      {{smith.AreaPosRight(), -1}, nullptr},
      {{smith.AreaPosRight(), 0}, &smith},
      {{At(sites::kEquip).AreaPosLeft(), 0}, &At(sites::kEquip)},
      {{sites::kWarp.column, 0}, nullptr},
      // The hidden workshop shares this place.
      {{sites::kUpgrade.column, 0}, &At(sites::kUpgrade)}};
  for (const auto& [cell, building] : steps) {
    WarpTo(cell);
    EXPECT_EQ(Offered(), building) << cell.x << ", " << cell.y;
  }
}

TEST_F(BuildingsTest, EnterOpensTheBuildingWhereTheFigureStandsUntilItHasArrived) {
  StartPastTutorials();
  const BuildingBase& smith = At(sites::kSmith);
  // Walking off the smith's area, and onto it from outside.
  for (const auto& [from, dir, during] :
       {std::tuple{smith.AreaPosLeft(), Direction::Left, &smith},
        std::tuple{smith.AreaPosLeft() - 1, Direction::Right, (const BuildingBase*)nullptr}}) {
    // The first pass starts on the smith's leftmost column and leaves it, the second starts one
    // column outside and enters. In both, the button must still follow the starting cell during
    // the step.
    WarpTo({from, 0});
    Wait(0.4f);
    PlayerManager::Entity().DoAction(dir);
    Step(3);
    EXPECT_EQ(CanTap("arrows/enter"), during != nullptr) << "mid-step from " << from;
    // Lets the step end before the next warp. After the second pass the figure rests on the
    // smith's left column, which the Enter key below relies on.
    WaitUntil([] { return !PlayerManager::Entity().WhileAction(); });
  }
  HoldKey(Key::Enter);
  EXPECT_TRUE(Menus().WhileOpenMenu()) << "at rest on the smith's area";
  WaitUntil([&] { return CanTap(Menus().BackButtonTM()); });
  Wait(0.5f);
  HoldKey(Key::Escape);
  WaitUntil([&] { return !Menus().WhileOpenMenu(); });
}

TEST_F(BuildingsTest, EnterAndEscapeCloseTheNoticesOfAFirstStart) {
  StartGame();
  // Even presses use Enter and odd ones Escape, so both keys must be able to get past the notices.
  // The limit of 40 turns a notice that never closes into a failed check instead of an endless
  // loop.
  for (int presses = 0; presses < 40 && !CanTap("arrows/down"); ++presses) {
    HoldKey(presses % 2 == 0 ? Key::Enter : Key::Escape);
    Wait(1);
  }
  EXPECT_TRUE(CanTap("arrows/down"));
}

TEST_F(BuildingsTest, ATutorialPutsUpItsBuildingWithABadgeUntilTheFirstVisit) {
  StartPastTutorials([] {
    SaveManager::saveDataGeneral->TutorialPlayed[static_cast<int>(TutorialName::RuinCoin)] = false;
  });
  // The grave serves as a comparison: it is open from the start and has no badge, so the badge
  // below comes from the tutorial.
  EXPECT_TRUE(At(sites::kBigGrave).IsBuildingOpen());
  EXPECT_FALSE(At(sites::kBigGrave).newOepnOb->IsActive());
  const BuildingBase& shop = At(sites::kUpgradeRuin);
  // The player stands on the shop's area before it opens. The offer is not renewed while standing
  // still, so it takes a step to the next column, which must belong to the area too.
  WarpTo({shop.AreaPosLeft(), 0});
  EXPECT_FALSE(shop.IsBuildingOpen());

  TutorialManager::PlayTutorial(TutorialName::RuinCoin, 0);
  DismissNotices();
  EXPECT_EQ(Offered(), nullptr) << "it is offered from the next step on";
  Go(Direction::Right, 1);
  EXPECT_EQ(Offered(), &shop);
  EXPECT_TRUE(shop.newOepnOb->IsActive());
  Tap("arrows/enter");
  EXPECT_FALSE(shop.newOepnOb->IsActive());
}

TEST_F(BuildingsTest, EveryBuildingHasAPlaceAndAMenuThatGivesTheFieldBack) {
  StartWithAllShops(*this);
  // The count includes buildings whose node is inactive; the loop skips those, since they may
  // share columns with an active one.
  EXPECT_EQ(Street().Buildings().size(), 20);
  std::set<int> taken;
  for (const auto& building : Street().Buildings()) {
    if (!building->GetNode().IsActive()) continue;
    SCOPED_TRACE(building->GetNode().Name());
    for (int x = building->AreaPosLeft(); x <= building->AreaPosRight(); ++x) {
      // Inserting fails for a column already in the set, so an overlap of two areas is reported
      // with its column. The range is tested first, and a column outside it is never recorded.
      EXPECT_TRUE(std::abs(x) <= EDGEPOS_RIGHT && taken.insert(x).second) << "column " << x;
    }
    EnterBuilding({.column = building->AreaPosLeft()});
    EXPECT_TRUE(building->menu->IsLive());
    EXPECT_TRUE(ShowsText(building->nameLocStrEvent->Text()));
    LeaveBuilding();
    EXPECT_TRUE(CanTap("arrows/down"));
  }
  EXPECT_FALSE(taken.contains(0)) << "the player starts on free ground";
}

}  // namespace
}  // namespace game
