/*
 * Records races to the bottom in the general save data, which also holds the flag that says a race
 * is on. ActivateRecord raises that flag and clears the boxes and the time; drop events and
 * OnUpdate then add to the counts. Ores are counted with or without a race, separately for normal
 * ground and ruin.
 */
#include "player/events/repeat/record_repeat_challenge.hpp"

#include <utility>

#include "engine/time/clock.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kMaxCount = 999'999'999;

SaveDataGeneral& Save() { return *SaveManager::saveDataGeneral; }
bool InRuin() { return StageManager::ActiveStageMode() == StageMode::Ruin; }
void Add(int& count, int more) { count = CappedSum(count, more, kMaxCount); }

}  // namespace

bool recordRepeatChallenge::ActiveRecording() { return Save().showRepeatClearInfo; }

void recordRepeatChallenge::ActivateRecord() {
  Save().showRepeatClearInfo = true;
  Save().repearClear_getChestsCount = {};
  Save().repeatClear_reachTime = NormalReachTime(0);
  timeElapsed_ = 0;
}

void recordRepeatChallenge::OnFirstFrame() {
  if (Save().repeatClear_getOreCount > 0) {
    // Moves a count held in the separate field into the normal one. The exchange leaves 0 behind,
    // so it is added once.
    Add(Save().repeatClear_getOreCountNormal, std::exchange(Save().repeatClear_getOreCount, 0));
  }
  DropItemCreator::OnDropOre.Subscribe(this, [] {
    Add(InRuin() ? Save().repeatClear_getOreCountRuin : Save().repeatClear_getOreCountNormal, 1);
  });
  DropItemCreator::OnDropBox.Subscribe(this, [](BoxRank rank) {
    if (ActiveRecording()) Add(Save().repearClear_getChestsCount[static_cast<size_t>(rank)], 1);
  });
}

void recordRepeatChallenge::OnUpdate() {
  // While in the background the first test ends the condition, so backFromBackground_ survives
  // until the first active frame, which is then skipped.
  if (inBackground_ || std::exchange(backFromBackground_, false)) return;
  if (!ActiveRecording() || InRuin() || !playerGroundInOutChecker::Entity().inGround) return;
  // Paused, slowed or sped-up play adds nothing to the race.
  if (Clock::TimeScale() != 1) return;
  timeElapsed_ += Clock::RealDelta();
  // Whole hundredths are counted and the rest is carried: a frame of 0.016 s adds one count and
  // leaves about 0.006 s.
  while (timeElapsed_ >= timePerCount) {
    timeElapsed_ -= timePerCount;
    Save().repeatClear_reachTime.AddCount();
  }
}

void recordRepeatChallenge::OnApplicationPause(bool paused) {
  inBackground_ = paused;
  if (!paused) backFromBackground_ = true;
}

}  // namespace game
