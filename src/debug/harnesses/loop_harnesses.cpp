/*
 * Runs endless routines against the game: regenerating the ground's save, dropping curses around
 * the player, and going in and out of the ruin maker's steps. Every loop waits at least once in
 * each pass, which lets the frames go on. The curse test runs two loops side by side, one moving
 * child 0 and the other dropping from wherever it is.
 */
#include "debug/harnesses/loop_harnesses.hpp"

#include <cmath>

#include "base/buildings/building_manager.hpp"
#include "base/ground_maker/ground_maker_base.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kRecreateSeconds = 0.1f;
constexpr int kHighestRank = 10;
constexpr float kCurseSeconds = 0.2f;
constexpr int kCurseAmount = 10;

}  // namespace

void stageCreateTest::OnGui(Gui& gui) {
  gui.Text({20, 400, Screen::Width(), Screen::Height()}, std::to_string(count),
           {.fontSize = 70, .textColor = kBlack});
  // The button is offered only while no loop runs, so there are never two at once.
  if (!cor_.IsRunning() && gui.Button({20, 500, 300, 100}, "StartTest"))
    cor_ = StartRoutine(Test());
}

Routine stageCreateTest::Test() {
  while (true) {
    co_await Seconds(kRecreateSeconds);
    // The upper bound is exclusive, which gives ranks 1 to 10. The rank is set first, so it is in
    // place when the saves are generated.
    SaveManager::saveDataGroundOtherRuin->ruinRank = Random::Int(1, kHighestRank + 1);
    StageManager::CurrentGroundBlockSaveData().RecreateData();
    StageManager::CurrentGroundOtherSaveData().RecreateData();
    ++count;
  }
}

void curseSpawnTest::OnFirstFrame() {
  StartRoutine(SpawnCurse());
  StartRoutine(Circle());
}

void curseSpawnTest::OnUpdate() {
  // Moves the centre with the player. The child keeps its local position, so the circle comes
  // along.
  GetNode().SetWorldPosition(PlayerManager::Entity().GetNode().WorldPosition());
}

void curseSpawnTest::Rot() {
  // Starts at -280 degrees and turns by a further -440, which ends at -720: two full turns,
  // upright again. Scaling from 0 to 1 moves the child out from the centre to its full radius.
  GetNode().SetScale(0).SetRotation(-280);
  ScaleTo(*this, 1.f, 1).Eased(Ease::OutBack);
  RotateTo(*this, -440, 0.95f).Relative();
}

Routine curseSpawnTest::SpawnCurse() {
  while (true) {
    co_await Seconds(kCurseSeconds);
    const Vec2 at = GetNode().Child(0).WorldPosition();
    DropItemCreator::DropBigRuinCurse({RoundToInt(at.x), RoundToInt(at.y)}, kCurseAmount);
  }
}

Routine curseSpawnTest::Circle() {
  while (true) {
    // The angle follows the frame time: 0.02 seconds at a period of 1 is 7.2 degrees. A period of
    // 0 stands still and avoids the division; a negative one turns the other way.
    const float angle = period == 0 ? 0 : -2 * kPi * Clock::Delta() / period;
    Node& point = GetNode().Child(0);
    const Vec2 at = point.Position();
    // A plain rotation about the parent, which keeps the distance. `at` is a copy, so both terms
    // use the old position.
    point.SetPosition(at * std::cos(angle) + Vec2{-at.y, at.x} * std::sin(angle));
    co_await NextFrame();
  }
}

void debugLoopTest::OnDisable() {
  Log::Info("Stop");
  cor_.Stop();
}

Routine debugLoopTest::Test() {
  while (true) {
    Log::Info("LoopTest");
    // One pass takes ten seconds: 2 before entering, 4 before creating and 4 after it.
    co_await Seconds(2);
    buildingManager->OnClickEnter();
    co_await Seconds(4);
    menu->OnClickCreate();
    co_await Seconds(4);
  }
}

}  // namespace game
