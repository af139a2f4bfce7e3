/*
 * Loads the saves when it is created, fits them to the running build and only then raises the
 * loaded event. The first frame runs the managers' callbacks, and one frame later the bag of a
 * cut-off run is paid out. Saving goes through SaveAllData, which replaces the cancel token,
 * refreshes the temp bag and leaves the outcome in retryAt_. OnUpdate reads that time to try
 * again, and counts the play time.
 */
#include "state/startup/game_manager.hpp"

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/input.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/state_fitting.hpp"

namespace game {
namespace {

constexpr int kHighFrameRate = 60;
constexpr int kLowFrameRate = 30;
constexpr double kRetrySeconds = 5;

}  // namespace

void GameManager::SetFPS() {
  Clock::SetTargetFrameRate(SaveManager::saveDataSetting->highPerformance ? kHighFrameRate
                                                                          : kLowFrameRate);
}

void GameManager::OnCreate() {
  SaveManager::InitSet();
  Input::SetMultiTouch(false);
  SceneEntity::OnCreate();
  SaveManager::LoadAll();
  SetFPS();
  // Comes before the event, so that its listeners meet lists already grown to the tables and the
  // equipment in its slots.
  FitLoadedState();
  loaded_ = true;
  OnLoadedListener.Raise();
}

void GameManager::OnFirstFrame() {
  if (!loaded_) return;
  for (const Action& initSet :
       {buildingManager, buildingMenuManager, playerManager, groundManager}) {
    if (initSet) Guarded(initSet);
  }
  StartRoutine(CreditAfterOneFrame());
}

Routine GameManager::CreditAfterOneFrame() {
  co_await NextFrame();
  // The player has seen the screen: now the writer may copy the files that were loaded.
  SaveManager::KeepLoadCopies();
  // Nothing suspends from here to the end, so no other routine runs while the run has left the
  // temp fields and is not banked yet.
  const RunBag bag = TakeTempBag();
  credited_ = true;
  CreditRunBag(bag);
  if (playerGetDigResult) Guarded([&] { playerGetDigResult(bag); });
  ReturnLeftovers();
}

void GameManager::OnUpdate() {
  if (!loaded_) return;
  if (retryAt_ >= 0 && Clock::RealNow() >= retryAt_) {
    // Cleared before the save starts, or each frame until it ends would start another.
    retryAt_ = -1;
    SaveInBackground();
  }
  // A frame this long was spent in the background.
  if (Clock::RealDelta() >= 1) return;
  timeElapsed_ += Clock::RealDelta();
  if (timeElapsed_ < 1) return;
  // Subtracting keeps the fraction: 0.98 and a frame of 0.05 make 1.03, which counts one second
  // and carries 0.03 on. Longer frames have returned above, so one second at a time is enough.
  timeElapsed_ -= 1;
  SaveManager::saveDataStatistics->playTime.AddSec();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) PauseGameSave();
}

void GameManager::OnDisable() { cts_.Cancel(); }

void GameManager::ApplyTempBagStats() {
  if (credited_) SetTempBag(readRunBag ? readRunBag() : RunBag{});
}

void GameManager::PauseGameSave() { StartDetached(SaveAllData(false)); }

Routine GameManager::SaveAllData(bool saveAsync) {
  if (!MaySave()) co_return;
  BeginSave();
  const auto all = SaveManager::All();
  if (!saveAsync) co_return NoteSaved(SaveManager::Save(all));
  // The manager may be destroyed while the write is awaited, so its members are touched afterwards
  // only if this reference still holds.
  const Ref<GameManager> self = this;
  try {
    co_await SaveManager::Save(std::vector(all.begin(), all.end()), cts_);
  } catch (const std::exception&) {
    if (self) NoteSaved(false);
    throw;
  }
  if (self) NoteSaved(true);
}

void GameManager::SaveInBackground() {
  if (MaySave()) StartDetached(SaveAndWarn());
}

Routine GameManager::SaveAndWarn() {
  try {
    co_await SaveAllData(true);
  } catch (const std::exception& error) {
    // Nothing that the player need see: the game in memory is whole and is saved again soon.
    Log::Warning(fmt::format("saveLog : saveError : {}", error.what()));
  }
}

void GameManager::NoteSaved(bool saved) {
  retryAt_ = saved ? -1 : Clock::RealNow() + kRetrySeconds;
}

void GameManager::SaveBagData() { SaveInBackground(); }

void GameManager::BeginSave() {
  // A fresh token takes the place of the cancelled one, so that the save about to start is not
  // cancelled with the old one.
  std::exchange(cts_, {}).Cancel();
  ApplyTempBagStats();
}

}  // namespace game
