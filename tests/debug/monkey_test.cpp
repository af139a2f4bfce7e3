/*
 * Tests the monkey tester, which plays the game with random presses, from its wake-up gesture to
 * whole seeded runs. Pads on a canvas record the pointer events that reach them, in order, and the
 * tests compare that record with the expected one. The last test runs it in a full game and
 * compares traces of the finger and the player.
 */
#include <gmock/gmock.h>

#include "core/kit/surfaces.hpp"
#include "debug/monkey/monkey_test_activator.hpp"
#include "debug/monkey/monkey_test_manager.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/event_trigger.hpp"
#include "support/driver_test.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

using enum PointerEventKind;
using testing::ElementsAre;

class Monkey : public CanvasTest {
 protected:
  /// A half of the screen that notes the events it gets.
  Node& AddPad(int column, const std::vector<PointerEventKind>& kinds) {
    Node& pad = kit::Box(*canvas, "pad", kit::Column(column, 2));
    pad.Add<Image>();
    for (const PointerEventKind kind : kinds) {
      EventTrigger::Of(pad).On(kind).Subscribe(
          [this, kind](const PointerEvent&) { events.push_back(kind); });
    }
    return pad;
  }

  std::vector<PointerEventKind> events;
  // Initialised after the base class, so the scene exists by then; the tester starts out inactive.
  MonkeyTestManager& tester = BuildMonkeyTest(Scene::Root());
};

TEST_F(Monkey, WakesOnThirtyPressesWithoutAPause) {
  AddPad(1, {}).Add<MonkeyTestActivator>();
  Step();
  for (int i = 0; i < 29; ++i) Tap("pad");
  Wait(1.1f);
  // The pause starts the count again: 58 presses so far, yet only 29 in a row, and the next one is
  // the thirtieth.
  for (int i = 0; i < 29; ++i) Tap("pad");
  EXPECT_FALSE(tester.GetNode().IsActive());
  Tap("pad");
  TapWhenReady("StartMonkeyTest");
  EXPECT_TRUE(ShowsText("TestCount : 0"));
}

TEST_F(Monkey, ClicksOnlyWhereItPressedAndSkipsWhatHasGone) {
  Node& left = AddPad(0, {Down, Up, Click, BeginDrag, PointerEventKind::Drag, EndDrag});
  // Listens for Click only, so a drag released at x = 900 would show up in the record if it
  // wrongly clicked there.
  AddPad(1, {Click});
  tester.SetActionValue();
  const auto play = [this](
                        Vec2 to, const Action& meanwhile = [] {}) {
    events.clear();
    MonkeyAction action;
    action.StartAction({100, 500});
    meanwhile();
    action.WhileAction(to);
    action.EndAction(to);
    return events;
  };
  EXPECT_THAT(play({100, 500}), ElementsAre(Down, Up, Click));
  EXPECT_THAT(play({900, 500}), ElementsAre(Down, BeginDrag, PointerEventKind::Drag, Up, EndDrag));
  // The Step lets the destruction take effect before the action goes on. This case comes last, as
  // the left pad does not return.
  const auto destroy = [&] {
    left.Destroy();
    Step();
  };
  EXPECT_THAT(play({200, 500}, destroy), ElementsAre(Down));
}

TEST_F(Monkey, PlaysWhileTimeStandsAndStopsAtAWarningWithoutReleasing) {
  // Stretched over the whole canvas, so that a press lands on it wherever it falls.
  Node& pad = AddPad(0, {Down, Up}).SetAnchors({0, 0}, {1, 1});
  Clock::SetTimeScale(0);
  tester.StartRun();
  Log::Info("harmless");
  WaitUntil([&] { return tester.testCount == 3; });

  events.clear();
  // The recording handler was subscribed first and notes the Down; the warning then ends the run
  // before an Up or a fourth count.
  EventTrigger::Of(pad).On(Down).Subscribe([](const PointerEvent&) { Log::Warning("odd"); });
  Wait(5);
  EXPECT_THAT(events, ElementsAre(Down));
  EXPECT_EQ(tester.testCount, 3);
  EXPECT_TRUE(ShowsText("logText : odd"));
}

/// Where the finger and the player are after each action.
std::vector<Vec2> TraceOfGame(uint64_t seed) {
  // Local to the call, so each trace comes from a game of its own that is gone before the next
  // begins.
  GameDriver driver({.seed = seed});
  driver.StartPastTutorials();
  MonkeyTestManager& tester = BuildMonkeyTest(Scene::Root());
  tester.actionPosRightUp = {1, 0.3f};
  tester.StartRun();
  std::vector<Vec2> trace;
  for (int count = 1; count <= 15; ++count) {
    driver.WaitUntil([&] { return tester.testCount == count; });
    trace.insert(trace.end(), {*MonkeyTestManager::SetPos, Vec2(GameDriver::PlayerCell())});
  }
  return trace;
}

class MonkeyInGame : public SceneTest {};

TEST_F(MonkeyInGame, ASeedRepeatsARun) {
  const std::vector<Vec2> first = TraceOfGame(7);
  EXPECT_EQ(first, TraceOfGame(7));
  // Guards against a trace that is the same whatever the seed.
  EXPECT_NE(first, TraceOfGame(8));
}

}  // namespace
}  // namespace game
