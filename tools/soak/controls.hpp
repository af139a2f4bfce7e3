#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/game.hpp"
#include "engine/base/random.hpp"

namespace game {

/// Something that takes a press, and a point of the screen at which a finger reaches it.
struct ReachableControl {
  std::string kind;
  Vec2 point;
};

/// The node's path without its numbers, so that the rows of a list count as one control.
std::string KindOfControl(const Node& node);

/// Draws one of the controls that a finger can reach now, by the weights of their kinds.
std::optional<ReachableControl> DrawControl(RandomStream& random,
                                            const std::function<float(const std::string&)>& weigh);

}  // namespace game
