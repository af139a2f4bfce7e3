#pragma once

namespace engine {

/// Where text sits in its box.
enum class TextAlign {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

}  // namespace engine
