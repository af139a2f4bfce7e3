/*
 * Covers how a tutorial is queued, paged through and closed, and how its pages animate and fit
 * their texts. The tests go through TutorialManager, the shared window and the notice queue, and
 * follow the time scale to see when the game stops and resumes. One test builds a small scripted
 * page of its own, so that the exact moments of its loop are known.
 */
#include "tutorial/window/tutorial.hpp"

#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "support/driver_test.hpp"
#include "support/game/notice_stage.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/pages/sketch.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {
namespace {

class TutorialTest : public DriverTest {
 protected:
  TutorialTest() { Start(BuildNoticeStage); }
};

TEST_F(TutorialTest, ATutorialIsQueuedOnceUnlessForced) {
  int queued = 0;
  TutorialManager::OnPlayTutorial.Subscribe([&](TutorialName) { ++queued; });
  TutorialManager::Entity().skipTutorial = true;
  TutorialManager::PlayTutorial(TutorialName::Start, 0);
  // A skipped tutorial isn't recorded as played, so the same call can still queue it once skipping
  // is off.
  EXPECT_FALSE(TutorialManager::TutorialPlayed(TutorialName::Start));

  TutorialManager::Entity().skipTutorial = false;
  TutorialManager::PlayTutorial(TutorialName::Start, 0);
  TutorialManager::PlayTutorial(TutorialName::Start, 0);
  EXPECT_EQ(queued, 1);
  TutorialManager::ForcePlayTutorial(TutorialName::Start, 0);
  EXPECT_EQ(queued, 2);

  // The record of played tutorials has to survive a restart, or the lesson would come again.
  Restart();
  EXPECT_TRUE(TutorialManager::TutorialPlayed(TutorialName::Start));
}

TEST_F(TutorialTest, ThePlayerPagesThroughWhileTheGameStandsStill) {
  bool released = false;
  TutorialManager::Entity().tutorial->ForceEndInput = [&] { released = true; };
  TutorialManager::PlayTutorial(TutorialName::Start, 1);
  // Input is released at the call itself, not when the window opens a second later.
  EXPECT_TRUE(released);
  // The delay given above is 1 second: the game still runs after 0.9 seconds and stands still
  // after 1.1.
  Wait(0.9f);
  EXPECT_EQ(Clock::TimeScale(), 1);
  Wait(0.2f);
  EXPECT_EQ(Clock::TimeScale(), 0);

  // Until the button comes, a bar fills in its place.
  Wait(1);
  EXPECT_FALSE(CanTap("tutorial/advance"));
  const float filled = Find<Image>("tutorial/reading/fill").FillAmount();
  EXPECT_GT(filled, 0.2f);
  EXPECT_LT(filled, 0.8f);
  WaitUntil([this] { return CanTap("tutorial/advance"); });
  EXPECT_TRUE(Hidden("tutorial/reading"));

  TapWhenReady("tutorial/advance");
  // Tapped by position, straight after the first tap, to imitate a double tap. It must not turn a
  // second page, so page 1 is still shown six seconds later.
  Tap(Find("tutorial/advance").WorldPosition());
  Wait(6);
  EXPECT_EQ(Text("tutorial/title"), "Welcome!");
  EXPECT_TRUE(Hidden("Start/page0"));
  EXPECT_TRUE(Shown("Start/page1"));

  Tap("tutorial/advance");
  // The button changes to its closing form on the last page.
  WaitUntilShown("tutorial/advance/close");
  EXPECT_TRUE(Shown("Start/page2"));
  TapWhenReady("tutorial/advance");
  Wait(0.4f);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_TRUE(Hidden("Start"));
  EXPECT_EQ(Find("tutorial/pages").Size().y, 0);
  EXPECT_FALSE(ScreenTopNoticeManager::Entity().WhileAnim());
}

TEST_F(TutorialTest, EveryLoopAndEveryShowingOfAPageStartsFromTheBeginning) {
  // Pages are shown while the game stands still, so their animation has to run at a time scale of
  // 0.
  Clock::SetTimeScale(0);
  // Starts inactive so that the first loop begins at a known moment, when the page is switched on.
  Node& page = Scene::Root().AddChild().SetActive(false);
  Image& finger = sketch::Finger(page, {});
  Label& count = sketch::Caption(page, "0", {});
  const Sprite raised = finger.GetSprite();
  TutorialPage{page, page, count}.Animate([&](TutorialContents::ScriptedPage& script) {
    script.ChangeText(count, "1");
    script.seq.Append(MoveXTo(count, 100, 0.4f));
    script.Tap(finger);
  });
  // Checks the three things that the script changes: the text, the position and the finger's
  // sprite.
  const auto atStart = [&] {
    return count.Text() == "0" && count.GetNode().Position().x == 0 && finger.GetSprite() == raised;
  };

  page.SetActive(true);
  // At 0.4 seconds the page is still at rest, at 1.8 the script has run, and at 2.4 the next loop
  // has begun and everything is reset.
  Wait(0.4f);
  EXPECT_TRUE(atStart());
  Wait(1.4f);
  EXPECT_EQ(count.Text(), "1");
  EXPECT_NE(finger.GetSprite(), raised);
  Wait(0.6f);
  EXPECT_TRUE(atStart());

  Wait(1.5f);
  // Switching off in the middle of a loop leaves the page as it is; the reset happens on switching
  // on, at once and without a wait.
  page.SetActive(false);
  Wait(1);
  EXPECT_FALSE(atStart());
  page.SetActive(true);
  EXPECT_TRUE(atStart());
}

TEST_F(TutorialTest, EveryPageHasItsTextsAndFitsInBothLanguages) {
  for (TutorialWindow* window : Scene::FindAll<TutorialWindow>()) {
    // All windows and pages are shown together, so their labels can be checked in one pass for
    // each language.
    window->SetActive(true);
    for (int page = 0; page < window->GetSubWindosCount(); ++page) {
      window->SetSubWindowActive(true, page);
    }
  }
  Wait(3);
  for (const Locale locale : Locale::Available()) {
    SetLanguage(locale);
    for (const TutorialWindow* window : Scene::FindAll<TutorialWindow>()) {
      EXPECT_TRUE(TutorialWindow::Title(window->tutorialName).Exists()) << window->GetNode().Name();
    }
    for (tutorialSubWindow* page : Scene::FindAll<tutorialSubWindow>()) {
      // Text lengths differ between languages, so the height is fitted again after each change and
      // before overflow is checked.
      page->FitHeight();
      std::vector<Label*> labels;
      page->GetNode().CollectBelow(labels);
      for (const Label* label : labels) {
        EXPECT_FALSE(label->Overflows()) << label->GetNode().Path() << ": " << label->Text();
      }
    }
  }
}

}  // namespace
}  // namespace game
