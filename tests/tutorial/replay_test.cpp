/*
 * Checks the list that replays tutorials from the settings, then plays each tutorial through and
 * compares the loops of their pages. The list tests run over the whole game; the loop tests need
 * only the notice stage. LookOf turns the visible part of a page into text, so two moments of an
 * animation can be compared as strings.
 */
#include <fmt/core.h>

#include <map>

#include "engine/audio/audio.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/label.hpp"
#include "support/driver_test.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/game_test.hpp"
#include "support/game/notice_stage.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/pages/window_base.hpp"
#include "tutorial/replay/replay_list.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "tutorial/window/tutorial.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {
namespace {

using ReplayTest = GameTest;

TEST_F(ReplayTest, AnEntryUnlocksWhenTheListNextOpensAndPlaysOverTheBoard) {
  StartPastTutorials();
  TutorialManager::TutorialPlayed(TutorialName::Start) = false;
  OpenPauseMenu(*this, "settings", "tutorials");
  // Marked while the list is already open: the entry keeps the state it had when the list opened,
  // so the tap below is refused.
  TutorialManager::TutorialPlayed(TutorialName::Start) = true;
  // The sound may have played before, so only the increase by one is checked.
  const int refusals = Audio::PlayCount("effects/cancel");
  Tap("tutorials/Start");
  Wait(0.5f);
  EXPECT_EQ(Audio::PlayCount("effects/cancel"), refusals + 1);
  EXPECT_FALSE(ScreenTopNoticeManager::Entity().WhileAnim());

  // Leaving the list and opening it again is what refreshes its entries.
  PressPauseBack(*this);
  Tap("settings/open_tutorials");
  Tap("tutorials/Start");
  WaitUntilShown("tutorial/advance");
  DismissNotices();
  EXPECT_TRUE(CanTap("tutorials/Start"));
}

TEST_F(ReplayTest, EveryTutorialWithAWindowIsListedOnce) {
  StartPastTutorials();
  std::vector<TutorialName> windows;
  for (const TutorialWindow* window : Scene::FindAll<TutorialWindow>())
    windows.push_back(window->tutorialName);
  const auto& page = Find<subContentsReplayTutorial>("settings/tutorials");
  // The order may differ, but a missing, surplus or repeated tutorial makes the two lists unequal.
  EXPECT_TRUE(std::ranges::is_permutation(page.displayedTutorials, windows));
}

/// One line for each picture and text that can be seen on a page.
std::string LookOf(const Node& page) {
  std::vector<Graphic*> graphics;
  page.CollectBelow(graphics);
  std::string look;
  for (const Graphic* graphic : graphics) {
    const Node& node = graphic->GetNode();
    const Rect area = node.WorldRect();
    // Anything that can't be seen is left out, so leftover hidden nodes don't make two looks
    // differ.
    if (!graphic->IsLive() || graphic->Alpha() == 0 || WhyHidden(node)) continue;
    const auto* image = dynamic_cast<const Image*>(graphic);
    const auto* label = dynamic_cast<const Label*>(graphic);
    if (!image && !label) continue;
    const Vec2 centre = area.Centre();
    const Vec2 size = area.Size();
    // Positions and sizes are rounded to whole units and alpha to a tenth, so tiny differences in
    // timing vanish: alphas of 0.96 and 1 both print as 1.0.
    look += fmt::format("{} '{}' at {},{} size {}x{} #{} alpha {:.1f}\n", node.Name(),
                        image ? image->GetSprite().Name() : label->Text(), RoundToInt(centre.x),
                        RoundToInt(centre.y), RoundToInt(size.x), RoundToInt(size.y),
                        graphic->GetColor().ToHex(), graphic->Alpha());
  }
  return look;
}

using TutorialLoopTest = DriverTest;

TEST_F(TutorialLoopTest, EveryTutorialPlaysToItsEnd) {
  Start(BuildNoticeStage);
  Node& advance = Find("tutorial/advance");
  for (const TutorialWindow* window : Scene::FindAll<TutorialWindow>()) {
    TutorialManager::ForcePlayTutorial(window->tutorialName, 0);
    WaitUntil([&] { return window->GetNode().IsActive(); });
    // One press for each page, the last of which closes the window.
    for (int page = 0; page < window->GetSubWindosCount(); ++page) {
      TapWhenReady(advance);
      Wait(0.3f);
    }
    // The next tutorial is forced only when the queue is idle, so each one plays alone.
    WaitUntil([] { return !ScreenTopNoticeManager::Entity().WhileAnim(); });
  }
}

TEST_F(TutorialLoopTest, EveryPagesSecondLoopStartsLikeItsFirst) {
  using TutorialContents::windowBase;
  // Within the stillness with which each loop begins.
  constexpr float kLookAfter = 0.4f;
  constexpr float kLongestLoop = 60;
  Start(BuildNoticeStage);
  const Tutorial& tutorial = *TutorialManager::Entity().tutorial;
  // Switches the canvas and every page on directly instead of playing the tutorials. All pages
  // then loop at the same time, and the test lasts about as long as the longest loop instead of
  // the sum of them all.
  tutorial.GetNode().Require<Canvas>().SetEnabled(true);
  tutorial.windowRTM->SetScale(1);
  for (TutorialWindow* window : Scene::FindAll<TutorialWindow>()) {
    window->SetActive(true);
    for (int page = 0; page < window->GetSubWindosCount(); ++page)
      window->SetSubWindowActive(true, page);
  }
  Wait(kLookAfter);

  struct Watch {
    std::string firstLook;
    float sinceLoopEnd = 0;
  };
  std::map<const windowBase*, Watch> watched;
  for (const windowBase* page : Scene::FindAll<windowBase>()) {
    // Pages that aren't live would not animate, and would later be reported as never looping.
    if (page->IsLive()) watched[page].firstLook = LookOf(page->GetNode());
  }
  ASSERT_FALSE(watched.empty());
  // Two empty looks would be equal and prove nothing.
  for (const auto& [page, watch] : watched) ASSERT_NE(watch.firstLook, "");

  constexpr float kTick = 0.1f;
  for (float time = 0; time < kLongestLoop && !watched.empty(); time += kTick) {
    Wait(kTick);
    std::erase_if(watched, [&](auto& entry) {
      const windowBase& page = *entry.first;
      // The key is already in the map, so this lookup inserts nothing while erase_if walks through
      // it.
      Watch& watch = watched[&page];
      if (page.CompletedLoops() > 0) watch.sinceLoopEnd += kTick;
      // The half tick absorbs rounding of the float sum: 0.1, 0.2 and 0.3 are below 0.35, so the
      // page is compared on the fourth tick, as far into its loop as the first look was.
      if (watch.sinceLoopEnd < kLookAfter - kTick / 2) return false;
      EXPECT_EQ(LookOf(page.GetNode()), watch.firstLook) << page.GetNode().Path();
      return true;
    });
  }
  // Pages that were compared have been erased, so whatever remains did not get through a loop
  // within the time allowed.
  for (const auto& [page, watch] : watched)
    ADD_FAILURE() << page->GetNode().Path() << " never loops";
}

}  // namespace
}  // namespace game
