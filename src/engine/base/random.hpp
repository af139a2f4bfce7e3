#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

/// A small generator that gives the same numbers from the same seed everywhere.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

  /// From `min` to `end` - 1; `min` when that range is empty.
  int32_t Int(int32_t min, int32_t end);
  /// From `min` to `max`, both included.
  float Float(float min, float max);
  Vec2 InsideUnitCircle();

 private:
  uint64_t Next();

  uint64_t state_;
};

/// The one source of gameplay randomness. Main thread only.
class Random {
 public:
  /// From `min` to `end` - 1; `min` when that range is empty.
  static int32_t Int(int32_t min, int32_t end);
  /// From `min` to `max`, both included.
  static float Float(float min, float max);

  /// For what only changes looks or sounds, so that it never shifts a roll of the game.
  static RandomStream& Cosmetic();

  static void Seed(uint64_t seed);
  /// The next draws give these values, each clamped to the range asked for.
  static void ScriptInts(const std::vector<int32_t>& values);
  static void ScriptFloats(const std::vector<float>& values);
};

}  // namespace engine
