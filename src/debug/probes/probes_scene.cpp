/*
 * Registers the probes as tools of one group and builds the scene parts they need. A builder runs
 * when its tool is switched on and puts everything under the tool's node, so switching off removes
 * it again. Controls passed to the builder last for that run, while those chained to `AddSwitched`
 * stay in place.
 */
#include "core/kit/controls.hpp"
#include "debug/panel/tool_widgets.hpp"
#include "debug/probes/probes.hpp"
#include "debug/probes/readouts.hpp"
#include "debug/tool_groups.hpp"
#include "engine/render/canvas.hpp"
#include "engine/scene/scene.hpp"
#include "menu/lists/item_lists.hpp"

namespace game {
namespace {

constexpr float kLineHeight = 64;

/// The readouts stand below one another at the top of the screen.
template <class T>
T& AddReadout(Node& node, int line) {
  const kit::Place place =
      kit::Top(0, 390 + kLineHeight * static_cast<float>(line), 400, kLineHeight);
  return kit::Text(ToolCanvas(node), "readout", place, {}, kit::kOutlined).GetNode().Add<T>();
}

void BuildListTest(Node& node, ToolControls&) {
  Node& row = kit::Box(ToolCanvas(node), "list_test", kit::TopBand(300, 90, 20));
  // The order is fixed by `debugListTest`, which binds its actions to children 0 to 3 by index.
  // `ChildCount` is read before the button is added, and so gives its own column.
  for (const char* name : {"show", "hide", "move", "return"}) {
    ToolButton(row, name, kit::Column(row.ChildCount(), 4, 10), name);
  }
  // The list must already be in the scene when this tool is switched on.
  Node& list = Scene::Find<bagGimloCaseList>()->GetNode();
  auto& test = row.Add<debugListTest>();
  test.bagGimloCaseList = list;
  test.parent = list.Parent();
  test.canvasParent = Canvas::Of(list)->Outermost().GetNode();
}

}  // namespace

void AddProbes(ToolGroup& group) {
  group.Add("FpsCounter", [](Node& node, ToolControls& controls) {
    // Refers to a field of the new component, so it belongs to the controls that go when the tool
    // is switched off.
    controls.Setting("updateInterval", AddReadout<ForDebug::FpsCounter>(node, 0).updateInterval);
  });
  group.Add("debugPosDisplay",
            [](Node& node, ToolControls&) { AddReadout<debugPosDisplay>(node, 1); });
  group.Add("debugCountUp", [](Node& node, ToolControls&) { AddReadout<debugCountUp>(node, 2); });
  group.AddSwitched<errorDebug>("errorDebug");
  group.AddSwitched<DebugTestLocale>("DebugTestLocale");
  group.Add("speedTest", [](Node& node, ToolControls& controls) {
    controls.Button("Check", node.Add<speedTest>(), &speedTest::Check);
  });
  group.AddSwitched<playerTMSpeed>("playerTMSpeed");
  group.AddSwitched<debugCanvasScript>("debugCanvasScript");
  group.Add("debugListTest", BuildListTest);
  // `ShowLog` is static and reads the preferences, so its button can stay while the counter is
  // off.
  group.AddSwitched<ruinCoinCounterDebug>("ruinCoinCounterDebug")
      .Button("ShowLog", ruinCoinCounterDebug::ShowLog);
  group.Add("sliderTest", [](Node& node, ToolControls&) {
    kit::ValueSlider(ToolCanvas(node), "slider", kit::Top(0, 300, 800, 90), 0, 100)
        .GetNode()
        .Add<sliderTest>();
  });
}

}  // namespace game
