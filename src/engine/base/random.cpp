/*
 * Draws random numbers from two separate streams, so cosmetic draws do not shift the gameplay
 * sequence. Scripted values, while any are queued, take the place of gameplay draws and leave that
 * stream where it was.
 */
#include "engine/base/random.hpp"

#include <deque>

#include "engine/base/run.hpp"

namespace engine {
namespace {

struct RandomState {
  RandomStream gameplay{1};
  RandomStream cosmetic{2};
  std::deque<int32_t> scriptedInts;
  std::deque<float> scriptedFloats;
};

RunStatic<RandomState> state;

template <class T>
T TakeScripted(std::deque<T>& script, T min, T max) {
  const T value = script.front();
  script.pop_front();
  // `min` is applied last, so an empty range gives `min`, just as `RandomStream::Int` does.
  return std::max(min, std::min(value, max));
}

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int32_t RandomStream::Int(int32_t min, int32_t end) {
  if (end <= min) return min;
  // Widened first, since the span can reach 2^32 - 1, too much for 32 signed bits.
  const auto span = static_cast<uint64_t>(int64_t{end} - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(Next() % span));
}

float RandomStream::Float(float min, float max) {
  // The top 24 bits fit a float exactly; dividing by their largest value lets the result reach
  // `max` itself.
  constexpr float kLargest = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Next() >> 40) / kLargest);
}

Vec2 RandomStream::InsideUnitCircle() {
  // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which encloses
  // a quarter of the circle.
  const float radius = std::sqrt(Float(0, 1));
  return Rotated({radius, 0}, Float(0, 360));
}

int32_t Random::Int(int32_t min, int32_t end) {
  if (!state->scriptedInts.empty()) return TakeScripted(state->scriptedInts, min, end - 1);
  return state->gameplay.Int(min, end);
}

float Random::Float(float min, float max) {
  if (!state->scriptedFloats.empty()) return TakeScripted(state->scriptedFloats, min, max);
  return state->gameplay.Float(min, max);
}

RandomStream& Random::Cosmetic() { return state->cosmetic; }

// Also drops any scripted values still queued.
void Random::Seed(uint64_t seed) { *state = {RandomStream(seed), RandomStream(~seed), {}, {}}; }

void Random::ScriptInts(const std::vector<int32_t>& values) {
  state->scriptedInts.assign(values.begin(), values.end());
}

void Random::ScriptFloats(const std::vector<float>& values) {
  state->scriptedFloats.assign(values.begin(), values.end());
}

}  // namespace engine
