/*
 * Turns the share of time that has passed into the share of the way that is covered. The Out
 * curves are mostly an In curve run from the other end, as 1 - f(1 - t), and the two-way ones join
 * two half-size copies at the middle.
 */
#include "engine/tween/ease.hpp"

#include "engine/base/math.hpp"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;  // Backs up by a tenth of the way.
constexpr float kTwoWayOvershoot = kOvershoot * 1.525f;

// Below zero until t reaches overshoot / (overshoot + 1), about 0.63 for kOvershoot.
float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

/// A fall and three rebounds, each half as long as the one before.
float Bounce(float t) {
  // The fall takes 1 and the rebounds 1, 0.5 and 0.25, which makes 2.75. At t = 0.5, x is 1.375,
  // which is 0.375 into the first rebound, and the result is about 0.77.
  float x = t * 2.75f;
  if (x < 1) return x * x;
  x -= 1;
  float length = 1;
  for (int rebound = 0; rebound < 2 && x > length; ++rebound, length /= 2) x -= length;
  return 1 - x * (length - x);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Holds times outside the range to the ends, and makes the ends exact: the elastic formula alone
  // would give about 1.0005 at 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
      return BackIn(t, kOvershoot);
    case Ease::OutBack:
      return 1 - BackIn(rest, kOvershoot);
    case Ease::InOutBack:
      return t < 0.5f ? BackIn(2 * t, kTwoWayOvershoot) / 2
                      : 1 - BackIn(2 * rest, kTwoWayOvershoot) / 2;
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
  }
  return t;
}

}  // namespace engine
