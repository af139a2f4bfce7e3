#include "state/startup/game_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/input.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/state_fitting.hpp"

namespace game {
namespace {

constexpr int kHighFrameRate = 60;
constexpr int kLowFrameRate = 30;

}  // namespace

void GameManager::SetFPS() {
  Clock::SetTargetFrameRate(SaveManager::saveDataSetting->highPerformance ? kHighFrameRate
                                                                          : kLowFrameRate);
}

void GameManager::OnCreate() {
  SaveManager::InitSet();
  CryptoManager::InitSet();
  Input::SetMultiTouch(false);
  SceneEntity::OnCreate();
  SaveManager::LoadAll();
  SetFPS();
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
  const RunBag bag = TakeTempBag();
  credited_ = true;
  CreditRunBag(bag);
  if (playerGetDigResult) Guarded([&] { playerGetDigResult(bag); });
  ReturnLeftovers();
}

void GameManager::OnUpdate() {
  // A frame this long was spent in the background.
  if (!loaded_ || Clock::RealDelta() >= 1) return;
  timeElapsed_ += Clock::RealDelta();
  if (timeElapsed_ < 1) return;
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
  if (saveAsync) {
    co_await SaveManager::Save(std::vector(all.begin(), all.end()), cts_);
  } else {
    SaveManager::Save(all);
  }
}

void GameManager::SaveBagData() {
  if (!MaySave()) return;
  StartDetached(SaveAllData(true));
}

void GameManager::BeginSave() {
  std::exchange(cts_, {}).Cancel();
  ApplyTempBagStats();
}

}  // namespace game
