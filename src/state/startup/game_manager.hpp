#pragma once

#include <functional>

#include "core/scene/scene_entity.hpp"
#include "engine/time/cancellation.hpp"
#include "state/startup/run_bag.hpp"

namespace game {

/// Boots the game and owns its saving. It loads the state when it is created, so it comes first in
/// the scene. Hiding its node switches saving and play time off: nothing in memory reaches a save
/// file after that, apart from the write in flight.
class GameManager : public SceneEntity<GameManager> {
 public:
  /// The saves are in memory, and nothing else in the scene has read them yet.
  static inline StaticEvent<> OnLoadedListener;

  /// The managers' InitSet, called on the first frame in this order.
  Action buildingManager;
  Action buildingMenuManager;
  Action playerManager;
  Action groundManager;
  /// The bag of the run in progress; an empty one on the surface.
  std::function<RunBag()> readRunBag;
  /// Shows what start-up has credited of a run that was cut off, which may be nothing.
  std::function<void(const RunBag&)> playerGetDigResult;

  /// Follows the high-performance setting.
  static void SetFPS();

  /// Copies the run bag into the saved bag's temp fields. Every save of the bag does so itself.
  void ApplyTempBagStats();
  /// Saves everything before it returns.
  void PauseGameSave();
  /// Commits the ten objects as they are in this frame, as one step; a failure of an asynchronous
  /// save ends the task with it. Await it from a task, not from a routine that may be hidden, or
  /// hand it to StartDetached.
  Routine SaveAllData(bool saveAsync);
  /// Starts saving everything, as the auto-save does. A save that cannot be written is logged as a
  /// warning, leaves the last commit in place, and is tried again a few seconds later.
  void SaveInBackground();
  /// Starts saving after a gimlo is made. It commits all ten objects: the bag alone would leave on
  /// disk a bag of this moment beside cases, ruin coins and companions of an older one.
  void SaveBagData();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  /// A commit that is still waiting is of a game that may be gone from disk by the time it runs.
  void OnDisable() override;

 private:
  Routine CreditAfterOneFrame();
  Routine SaveAndWarn();
  /// A failed save is tried again until one succeeds.
  void NoteSaved(bool saved);
  bool MaySave() const { return loaded_ && IsLive(); }
  /// Cancels the commit that an earlier save is waiting for, and refreshes the temp bag.
  void BeginSave();

  CancelToken cts_;
  float timeElapsed_ = 0;
  /// When a save that failed is tried again; negative when none has.
  double retryAt_ = -1;
  bool loaded_ = false;
  /// Until then the temp fields still hold the bag of the last launch.
  bool credited_ = false;
};

}  // namespace game
