/*
 * Keeps the run's clock in one shared state that Advance moves on once a frame. Pause holds are
 * merely counted there, and the time scale reads as 0 while the count is above zero.
 */
#include "engine/time/clock.hpp"

#include <algorithm>
#include <utility>

#include "engine/base/run.hpp"

namespace engine {
namespace {

constexpr float kLongestStep = 1.f / 3;

struct ClockState {
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frame = 0;
  float timeScale = 1;
  int pauseHolds = 0;
  int targetFrameRate = 60;
};

RunStatic<ClockState> state;

}  // namespace

float Clock::Delta() { return state->delta; }
float Clock::RealDelta() { return state->realDelta; }
double Clock::Now() { return state->now; }
double Clock::RealNow() { return state->realNow; }
int64_t Clock::Frame() { return state->frame; }
// The scale that was set stays stored during a pause, so it applies again afterwards.
float Clock::TimeScale() { return state->pauseHolds > 0 ? 0 : state->timeScale; }
void Clock::SetTimeScale(float scale) { state->timeScale = std::max(scale, 0.f); }
int Clock::TargetFrameRate() { return state->targetFrameRate; }
void Clock::SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }

void Clock::Advance(float realSeconds) {
  state->realDelta = realSeconds;
  // Only game time is capped: a stall of 2 seconds at scale 1 adds a third of a second to it, but
  // 2 seconds to real time.
  state->delta = std::min(realSeconds, kLongestStep) * TimeScale();
  state->realNow += state->realDelta;
  state->now += state->delta;
  ++state->frame;
}

void PauseHold::Take() {
  // A hold counts once however often it is taken.
  if (std::exchange(held_, true)) return;
  ++state->pauseHolds;
}

void PauseHold::Release() {
  if (!std::exchange(held_, false)) return;
  // A hold that outlives its run has nothing left to give back.
  if (state->pauseHolds > 0) --state->pauseHolds;
}

}  // namespace engine
