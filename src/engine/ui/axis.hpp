#pragma once

namespace engine {

enum class Axis { Horizontal, Vertical };

/// The component of a `Vec2` that lies along the axis.
constexpr int IndexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

}  // namespace engine
