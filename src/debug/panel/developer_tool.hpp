#pragma once

#include <deque>

#include "debug/panel/tool_controls.hpp"

namespace game {

/// One entry of the developer panel. A tool that acts by itself has a switch: it is built anew each
/// time it is switched on, and destroyed when it is switched off.
class DeveloperTool {
 public:
  using Builder = std::function<void(Node& node, ToolControls& controls)>;

  std::string name;
  ToolControls controls;
  /// Empty for a tool without a switch. The controls that it adds last while the tool is on.
  Builder build;
  Ref<Node> parent;

  bool IsOn() const { return static_cast<bool>(node_); }
  void Switch();
  ToolControls PresentControls() const;

 private:
  Ref<Node> node_;
  ToolControls controlsWhileOn_;
};

/// One tab of the developer panel.
struct ToolGroup {
  std::string name;
  /// Holds the nodes of the tools; it stands still at the origin of the world.
  Ref<Node> parent;
  std::deque<DeveloperTool> tools;

  /// With a builder, the tool has a switch.
  ToolControls& Add(std::string toolName, DeveloperTool::Builder build = {});

  /// A component that needs no set-up, behind a switch.
  template <class T>
  ToolControls& AddSwitched(std::string toolName) {
    return Add(std::move(toolName), [](Node& node, ToolControls&) { node.Add<T>(); });
  }

  /// A component that is always there, since it does nothing until a button is pressed.
  template <class T>
  std::pair<T&, ToolControls&> AddIdle(const std::string& toolName) {
    return {parent->AddChild(toolName).Add<T>(), Add(toolName)};
  }
};

}  // namespace game
