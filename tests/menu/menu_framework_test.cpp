/*
 * Opens and leaves the storage menu as a player would and checks what the menu framework promises
 * around it: when touches count, when a page gets built, which action the back button runs and
 * when leaving writes a save. Timing matters throughout, since opening and closing are animations
 * during which the state is halfway.
 */
#include <gtest/gtest.h>

#include "base/buildings/building_sites.hpp"
#include "core/motion/screen_cover.hpp"
#include "engine/audio/audio.hpp"
#include "engine/storage/files.hpp"
#include "menu/framework/building_menu_base.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kAnimTime = BuildingMenuManager::ANIMTIME;

class MenuFrameworkTest : public GameTest {
 protected:
  MenuFrameworkTest() { StartPastTutorials(); }

  BuildingMenuManager& Menus() { return Find<BuildingMenuManager>("menus"); }
};

TEST_F(MenuFrameworkTest, NothingCanBeTouchedWhileAMenuOpensOrCloses) {
  WarpTo({sites::kStorage.column, 0});
  TapWhenReady("arrows/enter");
  // Stops 0.15 s before the end of the animation; the later wait of 0.2 s ends 0.05 s after it.
  // Both follow ANIMTIME if it changes, as long as it stays well above 0.2 s.
  Wait(kAnimTime - 0.15f);
  EXPECT_TRUE(Shown("pages/storage"));
  EXPECT_FALSE(CanTap("menus/back"));
  EXPECT_TRUE(Hidden("arrows/down"));
  Wait(0.2f);

  Tap("menus/back");
  EXPECT_TRUE(Hidden("pages/storage"));
  Wait(kAnimTime - 0.15f);
  // Asks for a close while one is nearly done. Starting over would need another full kAnimTime, so
  // the menu would still count as open after the next wait.
  Menus().CloseMenu();
  EXPECT_TRUE(Menus().WhileOpenMenu());
  EXPECT_TRUE(Hidden("menus/back"));
  EXPECT_FALSE(CanTap("arrows/down"));
  Wait(0.2f);
  EXPECT_FALSE(Menus().WhileOpenMenu()) << "a second close does not start over";
  EXPECT_TRUE(CanTap("arrows/down"));
}

TEST_F(MenuFrameworkTest, APageIsBuiltWhenItIsFirstOpenedAndOnlyThen) {
  auto& storage = Find<BuildingMenuBase>("pages/storage");
  // The page's node exists from the start and stays the same one, so this reference is good for
  // both visits; its contents come with the first opening.
  const Node& page = storage.GetNode();
  EXPECT_FALSE(storage.IsBuilt());
  EXPECT_EQ(page.Find("buttons"), nullptr) << "nothing of the page is made at start-up";

  EnterBuilding(sites::kStorage);
  EXPECT_TRUE(storage.IsBuilt());
  EXPECT_TRUE(CanTap("pages/storage/clear_out"));
  const int parts = page.ChildCount();
  LeaveBuilding();

  EnterBuilding(sites::kStorage);
  EXPECT_EQ(page.ChildCount(), parts) << "a second opening builds nothing more";
  TapWhenReady("pages/storage/clear_out");
  EXPECT_TRUE(Shown("pages/storage/bulk_trash"));
}

TEST_F(MenuFrameworkTest, TheBackButtonHasOneActionAtATime) {
  EnterBuilding(sites::kStorage);
  std::string calls;
  Menus().ChangeBackButtonAction([&] { calls += 'a'; });
  Menus().ChangeBackButtonAction([&] { calls += 'b'; });
  const int sounds = Audio::PlayCount("effects/button");
  // Three ways to run the action, and each adds a "b" because the second change replaced the first
  // action instead of joining it. Only one of the three makes the button sound.
  Menus().ClickBackButton(false);
  Menus().GetBackButtonAction()();
  Tap("menus/back");
  EXPECT_EQ(calls, "bbb");
  EXPECT_EQ(Audio::PlayCount("effects/button"), sounds + 1);

  // Both actions hold the local string by reference, so the usual action is put back before
  // leaving. The unchanged "bbb" shows that leaving ran neither of them.
  Menus().RevertBackButtonAction();
  LeaveBuilding();
  EXPECT_EQ(calls, "bbb");
}

TEST_F(MenuFrameworkTest, LeavingAMenuSavesUnlessTheLastSaveIsRecent) {
  const std::string bagFile = SaveManager::GetFileName(SaveDataBag::kName);
  EnterBuilding(sites::kStorage);
  LeaveBuilding();
  EXPECT_FALSE(Files::Exists(bagFile));
  EnterBuilding(sites::kStorage);
  // The first visit ends too soon after the start to write anything. This wait makes the last save
  // old enough for the second one to write the file.
  Wait(40);
  LeaveBuilding();
  EXPECT_TRUE(Files::Exists(bagFile));
}

TEST_F(MenuFrameworkTest, ATutorialThatStopsAWindowHalfOpenLeavesItUsable) {
  EnterBuilding(sites::kStorage);
  Tap("shelves/gimlos");
  TapWhenReady("item_list/filter");
  // Starts the tutorial straight after the tap, with no step between, so that it catches the
  // filter window while it is still opening.
  TutorialManager::ForcePlayTutorial(TutorialName::Start, 0);
  Wait(1);
  EXPECT_TRUE(ScreenCover::IsActive());
  DismissNotices();
  TapWhenReady("filter_window/decide");
  LeaveBuilding();
}

}  // namespace
}  // namespace game
