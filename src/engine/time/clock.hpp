#pragma once

#include <cstdint>

namespace engine {

/// Game time in seconds. "Real" time ignores the time scale; on the test host it is virtual too.
class Clock {
 public:
  /// The scaled length of this frame. A long stall counts as a third of a second.
  static float Delta();
  static float RealDelta();
  static double Now();
  static double RealNow();
  /// 0 while the scene is built, 1 on the first frame.
  static int64_t Frame();

  /// 0 while any `PauseHold` is held, else the scale last set.
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Begins a frame; only `RunFrame` calls it.
  static void Advance(float realSeconds);
};

/// Stops game time for as long as it is held, as a window that pauses the game does. Windows may
/// open over each other and close in any order: time runs again when the last hold is let go, at
/// the scale it had before. Taking a held hold again, or letting go of a free one, does nothing.
class PauseHold {
 public:
  PauseHold() = default;
  PauseHold(const PauseHold&) = delete;
  PauseHold& operator=(const PauseHold&) = delete;
  ~PauseHold() { Release(); }

  void Take();
  void Release();
  bool IsHeld() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace engine
