/*
 * Switches tools by building or destroying their nodes, and joins a tool's lasting controls with
 * those of its current run.
 */
#include "debug/panel/developer_tool.hpp"

namespace game {

void DeveloperTool::Switch() {
  // Cleared first either way: these controls may refer to the node about to go, and the builder
  // needs an empty set.
  controlsWhileOn_ = {};
  if (IsOn()) return std::exchange(node_, nullptr)->SetActive(false).Destroy();
  const Creation creation;
  node_ = parent->AddChild(name);
  build(*node_, controlsWhileOn_);
}

ToolControls DeveloperTool::PresentControls() const {
  ToolControls all = controls;
  std::ranges::copy(controlsWhileOn_.settings, std::back_inserter(all.settings));
  std::ranges::copy(controlsWhileOn_.buttons, std::back_inserter(all.buttons));
  return all;
}

ToolControls& ToolGroup::Add(std::string toolName, DeveloperTool::Builder build) {
  DeveloperTool& tool = tools.emplace_back();
  tool.name = std::move(toolName);
  tool.build = std::move(build);
  tool.parent = parent;
  return tool.controls;
}

}  // namespace game
