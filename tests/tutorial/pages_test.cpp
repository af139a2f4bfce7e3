/*
 * Turns to single tutorial pages and watches their looping animations from outside, through the
 * labels and nodes that each page exposes. TurnTo brings a page up the way a player would reach
 * it, TextsOfALoop records what a label shows during one loop, and CompletedLoops tells the tests
 * where a loop ends. Further tests check that the tutorials have windows and that the controls
 * inside pages react to touch.
 */
#include <fmt/format.h>

#include <set>

#include "engine/text/label.hpp"
#include "support/driver_test.hpp"
#include "support/game/notice_stage.hpp"
#include "tutorial/pages/digging/digging_pages.hpp"
#include "tutorial/pages/digging/heal_block_pages.hpp"
#include "tutorial/pages/digging/warp_machine_pages.hpp"
#include "tutorial/pages/haniwa/growth_pages.hpp"
#include "tutorial/pages/haniwa/haniwa_pages.hpp"
#include "tutorial/pages/home/shop_pages.hpp"
#include "tutorial/pages/ruin/curse_pages.hpp"
#include "tutorial/pages/smith/enchant_pages.hpp"
#include "tutorial/pages/smith/smith_pages.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "tutorial/window/tutorial.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {
namespace {

using namespace TutorialContents;
using enum TutorialName;

class TutorialPagesTest : public DriverTest {
 protected:
  TutorialPagesTest() { Driver::Start(BuildNoticeStage); }

  static TutorialWindow* WindowOf(TutorialName name) {
    return TutorialManager::Entity().tutorial->GetTargetWindow(name);
  }

  /// Plays the tutorial as far as page `index`, and returns that page's `Page` as it appears.
  template <class Page>
  Page& TurnTo(TutorialName name, int index) {
    // Whatever an earlier TurnTo left open has to be closed first, or the advances below would
    // turn the wrong tutorial's pages.
    DismissAll();
    TutorialManager::ForcePlayTutorial(name, 0);
    // TurnTo<bag1>(Bag, 1) presses once and then waits for "Bag/page1"; with index 0 nothing is
    // pressed.
    for (int page = 0; page < index; ++page) TapWhenReady("tutorial/advance");
    const std::string path = fmt::format("{}/page{}", ToString(name), index);
    WaitUntilShown(path);
    return Find(path).Require<Page>();
  }

  /// The texts that `label` shows, one after another, until the page has started over.
  std::string TextsOfALoop(const windowBase& page, const Label& label) {
    std::string last = label.Text();
    std::string texts = last;
    WaitUntil(
        [&] {
          // Only changes are recorded, so a text that stays for many frames appears once. The text
          // is read before the loop count, so the one that the page restarts with is included: 8 9
          // 10 11, then 8 again.
          if (label.Text() != last) texts += " " + (last = label.Text());
          return page.CompletedLoops() > 0;
        },
        30);
    return texts;
  }

 private:
  void DismissAll() {
    // The title stands for any open tutorial. The half second after each press gives a closing
    // window time to go before the title is checked again.
    while (Shown("tutorial/title")) {
      TapWhenReady("tutorial/advance");
      Wait(0.5f);
    }
  }
};

TEST_F(TutorialPagesTest, EveryTutorialThatCanBeQueuedHasAWindow) {
  const std::set neverQueued{GimloSmithEnchantedGimloCase, TimeAttack, ArtifactRoom};
  for (int i = 0; i < kTutorialNameCount; ++i) {
    const auto name = static_cast<TutorialName>(i);
    // Compares both ways: a listed tutorial that gains a window fails just as an unlisted one
    // without a window does.
    EXPECT_EQ(WindowOf(name) == nullptr, neverQueued.contains(name)) << ToString(name);
  }
}

TEST_F(TutorialPagesTest, CountersRunThroughTheirStoryAndBack) {
  const auto& bag = TurnTo<bag1>(Bag, 1);
  EXPECT_EQ(TextsOfALoop(bag, *bag.countText), "8 9 10 11 8");
  const auto& offering = TurnTo<oreshop0>(OreShop, 0);
  EXPECT_EQ(TextsOfALoop(offering, *offering.priceText), "0 2 4 6 0");
  const auto& takingBack = TurnTo<oreshop1>(OreShop, 1);
  EXPECT_EQ(TextsOfALoop(takingBack, *takingBack.bagCountText), "×4 ×5 ×6 ×7 ×4");
  const auto& warp = TurnTo<itemWarpMachine0>(ItemWarpMachine, 0);
  EXPECT_EQ(TextsOfALoop(warp, *warp.countText), "×4 ×3 ×4");
  const auto& orbs = TurnTo<gearGimlo0>(GearGimlo, 0);
  // Unlike the counters that jump back to their first value, this one counts down to 0 and up
  // again within a single loop.
  EXPECT_EQ(TextsOfALoop(orbs, *orbs.gearCountText), "5 4 3 2 1 0 1 2 3 4 5");
  const auto& fusion = TurnTo<haniwaFusion0>(HaniwaFusion, 0);
  EXPECT_EQ(TextsOfALoop(fusion, *fusion.plusText), "(+0) (+1) (+2) (+3) (+0)");
  // The same page type serves both pages of this tutorial, once with a rising level and once with
  // a falling one.
  const auto& rising = TurnTo<curseCommon>(Curse, 0);
  EXPECT_EQ(TextsOfALoop(rising, *rising.lvText), "12 13 14 12");
  const auto& falling = TurnTo<curseCommon>(Curse, 1);
  EXPECT_EQ(TextsOfALoop(falling, *falling.lvText), "12 11 10 12");
}

TEST_F(TutorialPagesTest, CurseDropsComeFromBothSidesInEveryLoop) {
  const auto& page = TurnTo<curseCommon>(Curse, 0);
  for (int loop = 0; loop < 2; ++loop) {
    // The first pass goes straight on, since no loop has been completed yet; the second waits for
    // the first loop to end.
    WaitUntil([&] { return page.CompletedLoops() == loop; }, 20);
    Wait(1.7f);
    for (const int side : {-1, 1, -1, 1}) {
      // Multiplying by the side lets one check serve both: a drop at x = -80 on side -1 gives 80.
      // The samples fall 1.7, 2.6, 3.5 and 4.4 seconds into the loop.
      EXPECT_GT(side * page.dropRTM->Position().x, 50) << "loop " << loop;
      Wait(0.9f);
    }
  }
}

TEST_F(TutorialPagesTest, TheHealBlockFillsUpAndLeavesNoParticleBehind) {
  const auto& page = TurnTo<healBlock0>(HealBlock, 0);
  WaitUntil([&] { return page.blockHealOb->Scale().x == 1; });
  // The block was seen at full scale first, so a scale of 0 once the bar is full means that it has
  // been used up, not that it has yet to appear.
  WaitUntil([&] { return page.fillHpBar->Size() == HealBlockPage::kFullBar; });
  EXPECT_EQ(page.blockHealOb->Scale().x, 0);
  EXPECT_EQ(page.particleParent->ChildCount(), 0);
}

TEST_F(TutorialPagesTest, TheEnchantRouletteRestsOnTheThirdNameAlone) {
  const auto& page = TurnTo<hanwiaEnchaChange1>(HaniwaEnchaChange, 1);
  for (int loop = 0; loop < 2; ++loop) {
    WaitUntil([&] { return page.CompletedLoops() == loop; });
    // Ten seconds into the loop the roulette has come to rest, with only the name at index 2 fully
    // opaque.
    Wait(10);
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(page.enchaTextParent->Child(i).Require<Label>().Alpha(), i == 2 ? 1 : 0.4f);
    }
  }
}

TEST_F(TutorialPagesTest, TheDigPowerBoxIsNeverEmptyAndEachLoopDrawsASum) {
  const auto& page = TurnTo<smithDecideAtk1>(SmithDecideAtk, 1);
  for (int loop = 0; loop < 2; ++loop) {
    // Starts afresh for each loop, so a sum shown in the first can't count for the second.
    bool shown = false;
    WaitUntil(
        [&] {
          // Checked at every poll: while one text fades into the other, their alphas together must
          // stay above 0.3.
          EXPECT_GT(page.guessText->Alpha() + page.atkText->Alpha(), 0.3f) << "loop " << loop;
          shown = shown || page.atkText->Alpha() == 1;
          return page.CompletedLoops() > loop;
        },
        20);
    EXPECT_TRUE(shown) << "loop " << loop;
    EXPECT_EQ(page.guessText->Alpha(), 1);
    // The label keeps the drawn sum after fading out, so it can still be read once the loop is
    // over.
    const int sum = std::stoi(page.atkText->Text());
    EXPECT_TRUE(sum >= 20 && sum <= 25) << sum;
  }
}

TEST_F(TutorialPagesTest, ControlsInsidePagesAnswerATouch) {
  const auto& link = TurnTo<gimloSmithEnchant1>(GimloSmithEnchant, 1);
  EXPECT_FALSE(link.notNowOb->IsShown());
  TapWhenReady("GimloSmithEnchant/link");
  EXPECT_TRUE(link.notNowOb->IsShown());

  const auto& levels = TurnTo<haniwaDic4>(HaniwaDic, 4);
  // No bonus is shown until the slider has been moved.
  EXPECT_EQ(levels.plusLvText->Text(), "");
  Wait(1);
  Slide("HaniwaDic/level", 12);
  EXPECT_EQ(levels.lvText->Text(), "12");
  EXPECT_EQ(levels.plusLvText->Text(), "+7");
}

}  // namespace
}  // namespace game
