/*
 * Plays the basic loop of walking, digging, carrying and returning, and measures its timing,
 * costs, saved records, tutorials, controls and view. All tests but the first start on DigTest's
 * plain earth, some with stats or saves set directly. They drive the player either by single
 * actions, which TimeAction can time, or by held arrows and keys, which go through the input. The
 * test that depends on chance scripts its rolls first, and those that depend on saving restart the
 * game.
 */
#include "dig_test.hpp"
#include "engine/audio/audio.hpp"
#include "engine/base/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/screen.hpp"
#include "player/camera/ground_zoom_ui.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/input/player_ui_pos.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/startup/game_manager.hpp"
#include "tutorial/notices/new_discovery_manager.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "tutorial/window/tutorial.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {
namespace {

constexpr float kFewFrames = 0.06f;

// `extra` is the total over the limit, not an amount to add: a call with 12 after one with 3 puts
// in only what is missing.
void OverfillBag(int extra) {
  groundBagUI& bag = groundBagUI::Entity();
  while (bag.overCount() < extra) bag.GetEmptyBattery();
}

TEST_F(DigTest, FirstLaunchDropsThePlayerAndOnlyDownWorksUntilTheFirstMove) {
  StartGame();
  EXPECT_FALSE(CanTap("arrows/down"));
  EXPECT_GT(Find("player/model").WorldPosition().y, View::Bounds().max.y);
  Wait(1);
  DismissNotices();
  WaitUntil([] { return Audio::PlayCount("effects/landing") == 1; });
  Wait(1);
  EXPECT_EQ(Find("player/model").WorldPosition(), Vec2(0, 0));

  // The left arrow must do nothing before the first dig.
  Hold("arrows/left", 0.5f);
  EXPECT_EQ(PlayerCell(), Cell(0, 0));
  DigDown(1);
  Go(Direction::Up, 1);
  WalkToColumn(1);

  Restart();
  EXPECT_TRUE(CanTap("arrows/left"));
  EXPECT_EQ(GroundBlocks::BlockAt({0, -1}), nullptr);
  HoldKey(Key::Left, 0.1f);
  EXPECT_EQ(PlayerCell(), Cell(-1, 0));
}

TEST_F(DigTest, ActionsTakeTheirTimeAndOnlyTheGroundCostsEnergy) {
  StartOnPlainEarth([] { EquipGimlo(9999, 1); });
  int bumps = 0;
  Player().OnDoOutofAreaListener.Subscribe([&](Cell) { ++bumps; });
  EXPECT_NEAR(TimeAction(Direction::Up), 0.2f, kFewFrames);
  EXPECT_EQ(bumps, 1);

  Stats().SpeedMove = 50;
  EXPECT_NEAR(TimeAction(Direction::Right), 2 * Player().moveTime, kFewFrames);
  DigDown(2);
  const groundBatteryUI& battery = groundBatteryUI::Entity();
  EXPECT_EQ(battery.CurrentEnergy(), battery.MaxEnergy() - 1);
  EXPECT_EQ(SaveManager::saveDataGeneral->ReachHeightRecord, -2);

  OverfillBag(3);
  EXPECT_NEAR(TimeAction(Direction::Left), Player().digTime + 0.3f, kFewFrames);
  // The delay has a ceiling: 3 over cost 0.3 s, but 12 over cost 1 s, not 1.2.
  OverfillBag(12);
  EXPECT_NEAR(TimeAction(Direction::Right), Player().digTime + 1, kFewFrames);

  // Slowed by the bag, a dig gives way to another direction before it has hit.
  Hold("arrows/down", 0.1f);
  Press("arrows/up");
  Step();
  // The cell changes as soon as a step begins, so one frame shows that Up has taken over from the
  // dig.
  EXPECT_EQ(PlayerCell(), Cell(1, -1));
  Release();
  // Long enough for the dropped dig to have hit, had it still been running.
  Wait(1.5f);
  EXPECT_TRUE(IsUnhurt({1, -3}));
}

TEST_F(DigTest, ATapWalksOneCellAtAnySpeedAndAHoldWalksOn) {
  StartOnPlainEarth();
  WalkToColumn(-5);
  for (const int speed : {100, 220, 400}) {
    Stats().SpeedMove = speed;
    const int start = PlayerCell().x;
    HoldKey(Key::Right, 0.15f);
    Wait(0.5f);
    EXPECT_EQ(PlayerCell().x, start + 1) << speed << " %";
    Hold("arrows/right", 0.15f);
    Wait(0.5f);
    EXPECT_EQ(PlayerCell().x, start + 2) << speed << " %, by the mouse";
  }
  Stats().SpeedMove = 220;
  const int start = PlayerCell().x;
  HoldKey(Key::Left, 1);
  Wait(0.5f);
  EXPECT_GE(start - PlayerCell().x, 6) << "a held arrow walks on at its own speed";
}

TEST_F(DigTest, AnArrowPressedAsACardClosesIsTakenOnceTheCardIsGone) {
  StartOnPlainEarth();
  WalkToColumn(-3);
  Tutorial& tutorial = *TutorialManager::Entity().tutorial;
  // The advance button is pressed once for each page, so the counts come from the windows
  // themselves.
  const int bagPages = tutorial.GetTargetWindow(TutorialName::Bag)->GetSubWindosCount();
  const int energyPages = tutorial.GetTargetWindow(TutorialName::UseEnergy)->GetSubWindosCount();
  const auto discovery = [] { NewDiscoveryManager::Entity().PlayDiscovery(kOreId, true); };
  // One way to close a card and go on: `tapped` picks the button over Enter, a null `arrowButton`
  // means that the arrow is a key, and `step` is the direction the player should then go.
  struct Card {
    Action open;
    const char* close;
    int pages;
    bool tapped;
    Key arrow;
    const char* arrowButton;
    Cell step;
  };
  // A held key, or a finger held on the arrow, pressed just after the card's button: tapped, it
  // lies over the Down arrow.
  const Card cards[] = {
      {discovery, "discovery/close", 1, false, Key::Right, nullptr, {1, 0}},
      {[] { TutorialManager::ForcePlayTutorial(TutorialName::Bag, 0); },
       "tutorial/advance",
       bagPages,
       false,
       Key::Left,
       nullptr,
       {-1, 0}},
      {discovery, "discovery/close", 1, true, Key::Down, nullptr, {0, -1}},
      {discovery, "discovery/close", 1, true, Key::Down, "arrows/down", {0, -1}},
      {[] { TutorialManager::ForcePlayTutorial(TutorialName::UseEnergy, 0); },
       "tutorial/advance",
       energyPages,
       true,
       Key::Down,
       "arrows/down",
       {0, -1}},
  };
  for (const Card& card : cards) {
    // Found before the card opens, since Hold is later given this point and not the arrow's name,
    // whatever lies over it.
    const Vec2 arrowAt =
        card.arrowButton ? Screen::RectOf(Find(card.arrowButton)).Centre() : Vec2();
    card.open();
    for (int page = 0; page < card.pages; ++page) {
      WaitUntil([&] { return CanTap(card.close); });
      Wait(1);
      if (card.tapped) {
        Tap(card.close);
      } else {
        HoldKey(Key::Enter);
      }
    }
    // Pressed while the card is on its way out, held well after it is gone.
    const Cell start = PlayerCell();
    if (card.arrowButton) {
      Hold(arrowAt, 3);
    } else {
      HoldKey(card.arrow, 3);
    }
    EXPECT_FALSE(ScreenTopNoticeManager::Entity().WhileAnim()) << card.close;
    const Cell moved = PlayerCell() - start;
    // The product with `step` counts only cells in the wanted direction: three cells left with a
    // step of (-1, 0) give 3, and a move sideways gives 0.
    EXPECT_GE(moved.x * card.step.x + moved.y * card.step.y, 2)
        << card.close << (card.arrowButton ? " by the finger" : " by the key");
    Wait(1);
  }
}

TEST_F(DigTest, AWarpEndsTheRunningActionAndSetsNoRecord) {
  StartOnPlainEarth();
  Player().DoAction(Direction::Right);
  Step(3);
  WarpTo({5, -6});
  Wait(1);
  // Exact, so that nothing of the step cut off by the warp is added to the new place.
  EXPECT_EQ(Player().GetNode().WorldPosition(), Vec2(5, -6));
  EXPECT_EQ(SaveManager::saveDataGeneral->ReachHeightRecord, 0);

  Player().DoAction(Direction::Down);
  Step(3);
  WarpTo({0, 0});
  Wait(1);
  EXPECT_TRUE(IsUnhurt({5, -7}));
  WalkToColumn(-1);
  EXPECT_TRUE(Find("player/model/side").IsActive());
}

TEST_F(DigTest, ABankedHaulIsNotCreditedAgainAfterACrash) {
  StartOnPlainEarth([] { EquipGimlo(9999, 1); });
  const auto owned = [] { return SaveManager::saveDataBag->OreCounts[kOreId]; };
  WarpTo(kOreCell + Cell(1, 0));
  TimeAction(Direction::Left);
  CollectDrops();
  GameManager::Entity().PauseGameSave();
  // Saved while underground, the ore is noted as carried and not yet as owned.
  EXPECT_EQ(SaveManager::saveDataBag->tempDigBagOres.size(), 1u);
  EXPECT_EQ(owned(), 0);

  Wait(41);
  Go(Direction::Up, 1);
  Wait(1);
  EXPECT_EQ(owned(), 1);
  // Stands in for a crash: the manager is inactive when the game goes down. If the carried ore
  // noted earlier outlived the banking, it would be credited again and `owned()` would be 2.
  GameManager::Entity().GetNode().SetActive(false);
  Restart();
  EXPECT_EQ(owned(), 1);
}

TEST_F(DigTest, ThePierceTotemStopsAtAGapAndItsBlessingReachesAThirdBlock) {
  StartOnPlainEarth([] {
    EquipGimlo(1, 0);
    EquipTotems({Totems().pierceTotem, Totems().pierceTotem});
    EquipBlessings({Totems().pierceTotem->ThisOreBless()});
    GroundBlocks::InfoAt({2, -2}) = {0, 0};
  });
  const auto hitBelow = [&](int x, const std::vector<int>& rolls) {
    WarpTo({x, 0});
    Random::ScriptInts(rolls);
    TimeAction(Direction::Down);
    return std::array{!IsUnhurt({x, -2}), !IsUnhurt({x, -3})};
  };
  // The critical roll, a roll for each totem, then one for each again by the blessing.
  EXPECT_EQ(hitBelow(-2, {100, 21, 21}), (std::array{false, false}));
  // A roll of 20 passes where 21 failed, so row -2 is hit; both blessing rolls fail and row -3 is
  // spared.
  EXPECT_EQ(hitBelow(-1, {100, 21, 20, 100, 100}), (std::array{true, false}));
  EXPECT_EQ(hitBelow(0, {100, 1, 100, 100, 1}), (std::array{true, true}));
  // Only row -3 is looked at: row -2 is the gap, which IsUnhurt reports as hurt since it holds no
  // block.
  EXPECT_FALSE(hitBelow(2, {100, 1, 1, 1, 1})[1]);
}

TEST_F(DigTest, TappingEarnsTheHoldingTutorialAndTwoHoldsSpareIt) {
  // The lambda returns by value, so it is a proxy from TutorialPlayed that lets `played() = false`
  // write to the flag.
  const auto played = [] { return TutorialManager::TutorialPlayed(TutorialName::LontPressMove); };
  int queued = 0;
  const auto countQueued = [&] {
    TutorialManager::OnPlayTutorial.Subscribe([&](TutorialName) { ++queued; });
  };
  StartOnPlainEarth([&] { played() = false; });
  countQueued();
  Hold("arrows/down", 0.9f);
  EXPECT_FALSE(played());
  Hold("arrows/down", 0.9f);
  EXPECT_TRUE(played());
  EXPECT_EQ(queued, 0);

  played() = false;
  Restart();
  // Called once per start; with two listeners on one list the final count would be 2.
  countQueued();
  for (int tap = 0; tap < 24; ++tap) Tap("arrows/left");
  EXPECT_EQ(queued, 0);
  Tap("arrows/left");
  EXPECT_EQ(queued, 1);
}

TEST_F(DigTest, TheArrowsFollowTheHeightAndSeeThroughSettings) {
  StartOnPlainEarth([] {
    SaveManager::saveDataSetting->uiSkeltonWhenAction = true;
    SaveManager::saveDataSetting->uiSkeltonAnimTimeCount = 10;
  });
  const float before = Find("arrows/down").WorldPosition().y;
  SaveManager::saveDataSetting->PlayerUIPosY += 50;
  Find<playerUIPos>("controls").SetPos();
  EXPECT_FLOAT_EQ(Find("arrows/down").WorldPosition().y, before + 50);

  const CanvasGroup& controls = Find<CanvasGroup>("controls");
  Hold("arrows/down", 0.5f);
  // 0.8 s after the release the controls are still faint; 0.6 s later they are back to full.
  Wait(0.8f);
  EXPECT_FLOAT_EQ(controls.Alpha(), 0.15f);
  Wait(0.6f);
  EXPECT_FLOAT_EQ(controls.Alpha(), 1);
}

TEST_F(DigTest, TheViewFollowsTheScreenTheZoomTotemAndTheZoomButton) {
  StartOnPlainEarth([] {
    UpgradeInfo::CurrentLv(UpgradeInfo::UpgradeType::Energy) = 5;
    EquipTotems({Totems().zoomTotem});
  });
  SetScreenHeight(2400);
  Wait(1);
  EXPECT_NEAR(View::Bounds().Size().x, 9, 0.01f);

  WarpTo({0, -3});
  Wait(1);
  // The zoom totem adds 15 % to the plain size of 10, and using a single unit of the battery takes
  // it away again.
  EXPECT_FLOAT_EQ(View::Size(), 11.5f);
  groundBatteryUI::Entity().UseBattery(1);
  Wait(1);
  EXPECT_FLOAT_EQ(View::Size(), 10);

  Find<groundZoomUI>("run").UnlockZoomButton();
  Press("zoom/button");
  Wait(1);
  EXPECT_FLOAT_EQ(View::Size(), 18);
  // A run that ends under a held button gives the arrows back.
  WarpTo({0, 0});
  Wait(1);
  Release();
  EXPECT_FLOAT_EQ(View::Size(), 10);
  EXPECT_EQ(Find<CanvasGroup>("arrows").Alpha(), 1);
}

}  // namespace
}  // namespace game
