#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace engine {

/// Something that a player could not have done, or that never happened.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Why nothing of the node would be drawn wherever it stood, or nothing when it would be.
std::optional<std::string> WhyHidden(const Node& node);

/// The part of the node's rectangle that its masks and the screen's edges leave.
Rect VisibleRect(const Node& node);

/// Not hidden, and somewhere on the screen.
bool IsInView(const Node& node);

/// The nodes at a path of names such as "smith/create", in which any levels may be left out;
/// "list/slot[2]" is the third of those that are not hidden. Hidden nodes are given only when
/// there are no others.
std::vector<Node*> NodesAt(std::string_view path);
/// The same without the hidden ones, which is much faster when there is no match.
std::vector<Node*> UnhiddenNodesAt(std::string_view path);
/// Of those, the ones that a finger could meet. It never searches the world.
std::vector<Node*> CanvasNodesAt(std::string_view path);

/// The one that lies least deep in the scene. Throws when there is none, or no single one.
Node& ChooseNode(const std::vector<Node*>& nodes, std::string_view path);

/// Where a finger can press a node, or why none can.
struct FingerReach {
  std::optional<Vec2> point;
  std::string obstacle;
};
FingerReach ReachOf(const Node& node);

/// The nodes on the canvases that are in view, as an indented list with their texts.
std::string DescribeScreen();

}  // namespace engine
