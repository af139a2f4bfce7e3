#pragma once

#include <deque>

#include "debug/panel/developer_tool.hpp"
#include "engine/base/log.hpp"
#include "engine/gui/gui_component.hpp"

namespace game {

/// Lists every developer tool by name, with its switch, settings and buttons, above the latest
/// lines of the log. A small button at the right edge of the screen opens it.
class DeveloperPanel : public GuiComponent {
 public:
  std::deque<ToolGroup> groups;

  void OnCreate() override;

 protected:
  void OnGui(Gui& gui) override;

 private:
  void DrawTabs(Gui& gui);
  void DrawList(Gui& gui);
  void DrawTool(Gui& gui, DeveloperTool& tool);
  void DrawLog(Gui& gui) const;

  bool open_ = false;
  size_t group_ = 0;
  /// Null while the group's list shows.
  DeveloperTool* tool_ = nullptr;
  std::deque<LogEntry> log_;
};

}  // namespace game
