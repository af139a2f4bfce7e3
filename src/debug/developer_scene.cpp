/*
 * Builds the node trees that carry the debugging tools. Both builders hang a `developer` node
 * under the root, put the panel on it, then add named groups one by one and hand each to the
 * functions that fill it. The monkey tester hangs on the root instead, because it switches
 * `developer` off when a run starts and must itself stay active.
 */
#include "debug/developer_scene.hpp"

#include "core/scene/stage_layers.hpp"
#include "debug/monkey/monkey_test_activator.hpp"
#include "debug/monkey/monkey_test_manager.hpp"
#include "debug/panel/developer_panel.hpp"
#include "debug/panel/tool_widgets.hpp"
#include "debug/stage/stage_tools.hpp"
#include "debug/tool_groups.hpp"
#include "engine/render/image.hpp"

namespace game {
namespace {

DeveloperPanel& BuildPanel(Node& developer) {
  auto& panel = developer.AddChild("dev_panel").Add<DeveloperPanel>();
  ++panel.guiOrder;
  return panel;
}

ToolGroup& AddGroup(DeveloperPanel& panel, const std::string& name) {
  // The group's node is a sibling of the panel's node, so switching `developer` off takes the
  // panel and the tools with it.
  Node& parent = panel.GetNode().Parent()->AddChild("tools");
  // The reference points into `panel.groups`. The builders finish filling one group before they
  // add the next, so none is used after the container has grown.
  return panel.groups.emplace_back(ToolGroup{.name = name, .parent = parent});
}

void AddMonkeyTest(ToolGroup& group, Node& root, Node& developer) {
  MonkeyTestManager& tester = BuildMonkeyTest(root);
  // Deactivated at the start of a run, so the random presses cannot land on the tools.
  tester.monkeyDeactiveObjs = {developer};
  group.Add("MonkeyTestManager")
      .Setting("actionInterval", tester.actionInterval)
      .Setting("actionPosLeftDown", tester.actionPosLeftDown)
      .Setting("actionPosRightUp", tester.actionPosRightUp)
      .Setting("usePosLimitPer", tester.usePosLimitPer)
      .Setting("Click, LongPress, Drag", tester.activeActionList)
      .Setting("actionTimeMin", tester.actionTimeMin)
      .Setting("actionTimeMax", tester.actionTimeMax)
      .Setting("dragValueMin", tester.dragValueMin)
      .Setting("dragValueMax", tester.dragValueMax)
      .Button("Wake", [&tester] { tester.GetNode().SetActive(true); });

  // In the margin that every screen leaves free.
  Node& corner =
      kit::Box(ToolCanvas(developer), "monkey_activator", kit::BottomRight(0, 0, 40, 40));
  corner.Add<Image>(Sprite(), kBlack.WithAlpha(0.3f));
  corner.Add<MonkeyTestActivator>();
}

}  // namespace

void BuildDeveloperTools(Node& root) {
  Node& developer = root.AddChild("developer");
  DeveloperPanel& panel = BuildPanel(developer);
  ToolGroup& cheats = AddGroup(panel, "Cheats");
  AddCheatTools(cheats);
  AddProgressWindow(cheats);
  AddStageTools(AddGroup(panel, "Stage"));
  ToolGroup& harnesses = AddGroup(panel, "Harnesses");
  // Takes the root as well, for the tester's own node.
  AddMonkeyTest(harnesses, root, developer);
  AddLoopHarnesses(harnesses);
  AddFileHarnesses(harnesses);
  AddStatistics(AddGroup(panel, "Statistics"));
  AddProbes(AddGroup(panel, "Probes"));
  AddPrototypes(AddGroup(panel, "Prototypes"));
  AddScreenAids(AddGroup(panel, "Screen aids"));
}

void BuildStoppedScene(Node& root) {
  Node& developer = root.AddChild("developer");
  developer.Add<debugSetSaveData>();
  DeveloperPanel& panel = BuildPanel(developer);
  ToolGroup& files = AddGroup(panel, "Files");
  auto [stageID, controls] = files.AddIdle<debugSetStageID>("debugSetStageID");
  controls.Button("ChangeID", stageID, &debugSetStageID::ChangeID);
  AddFileHarnesses(files);
  AddStatistics(AddGroup(panel, "Statistics"));
}

}  // namespace game
