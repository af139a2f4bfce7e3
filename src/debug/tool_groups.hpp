#pragma once

#include "debug/panel/developer_tool.hpp"

namespace game {

// Each fills one tab of the developer panel. Unless it says otherwise it needs the game's scene.

void AddCheatTools(ToolGroup& group);
void AddProgressWindow(ToolGroup& group);
void AddStageTools(ToolGroup& group);
void AddLoopHarnesses(ToolGroup& group);
void AddProbes(ToolGroup& group);
void AddPrototypes(ToolGroup& group);
void AddScreenAids(ToolGroup& group);

// These also work in the stopped scene.

void AddFileHarnesses(ToolGroup& group);
void AddStatistics(ToolGroup& group);

}  // namespace game
