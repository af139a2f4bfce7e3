#include "engine/time/clock.hpp"

#include <algorithm>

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
  int targetFrameRate = 60;
};

RunStatic<ClockState> state;

}  // namespace

float Clock::Delta() { return state->delta; }
float Clock::RealDelta() { return state->realDelta; }
double Clock::Now() { return state->now; }
double Clock::RealNow() { return state->realNow; }
int64_t Clock::Frame() { return state->frame; }
float Clock::TimeScale() { return state->timeScale; }
void Clock::SetTimeScale(float scale) { state->timeScale = std::max(scale, 0.f); }
int Clock::TargetFrameRate() { return state->targetFrameRate; }
void Clock::SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }

void Clock::Advance(float realSeconds) {
  state->realDelta = realSeconds;
  state->delta = std::min(realSeconds, kLongestStep) * state->timeScale;
  state->realNow += state->realDelta;
  state->now += state->delta;
  ++state->frame;
}

}  // namespace engine
