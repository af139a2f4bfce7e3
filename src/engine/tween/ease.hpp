#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

/// How far along the motion is at `t` (0..1) of its time: 0 at 0 and 1 at 1, exactly.
float Evaluate(Ease ease, float t);

}  // namespace engine
