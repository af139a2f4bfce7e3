/*
 * Holds the rounding, interpolation and transform helpers that are not inline in the header.
 */
#include "engine/base/math.hpp"

#include <limits>

namespace engine {
namespace {

// Works in double because float cannot hold 2147483647: it would round up to 2147483648, which
// overflows the cast.
int32_t Saturate(double whole) {
  using Limits = std::numeric_limits<int32_t>;
  if (std::isnan(whole)) return 0;
  return static_cast<int32_t>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int32_t RoundToInt(float value) { return Saturate(std::nearbyint(value)); }
int32_t FloorToInt(float value) { return Saturate(std::floor(value)); }
int32_t CeilToInt(float value) { return Saturate(std::ceil(value)); }

float InverseLerp(float from, float to, float value) {
  // The ends may descend: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec2 Rotated(Vec2 vector, float degrees) {
  const float sine = std::sin(degrees * kDegToRad);
  const float cosine = std::cos(degrees * kDegToRad);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() / 2.f;
  return Rect::Around(Apply(rect.Centre()),
                      (glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y)) * 2.f);
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  // Needs the inverse axes set above, and makes the old origin map back to zero.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace engine
