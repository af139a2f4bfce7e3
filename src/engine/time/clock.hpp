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

  static float TimeScale();
  static void SetTimeScale(float scale);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Begins a frame; only `RunFrame` calls it.
  static void Advance(float realSeconds);
};

}  // namespace engine
