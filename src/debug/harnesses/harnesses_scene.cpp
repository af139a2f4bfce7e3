/*
 * Connects the harness components to the developer panel. Each `Add` function fills one group: it
 * attaches a component to an entry, ties its fields to settings and its methods to buttons. Where
 * a component expects child nodes or a neighbour on its node, a builder function makes them first
 * or alongside. The buttons refer to the components directly, so a component has to live as long
 * as its entry.
 */
#include <fmt/format.h>

#include "base/buildings/building_manager.hpp"
#include "base/ground_maker/ground_maker_menus.hpp"
#include "debug/harnesses/case_statistics.hpp"
#include "debug/harnesses/file_harnesses.hpp"
#include "debug/harnesses/loop_harnesses.hpp"
#include "debug/panel/tool_widgets.hpp"
#include "debug/tool_groups.hpp"
#include "engine/base/log.hpp"
#include "engine/render/image.hpp"
#include "engine/render/line.hpp"
#include "engine/scene/scene.hpp"
#include "state/transfer/send_save_data.hpp"

namespace game {
namespace {

using ForDebug::casePriceLine;

constexpr float kCurseRadius = 3;
/// Screen units to one open cell of the price plot.
constexpr float kPlotScale = 56;

// Holds the text that the Convert button passes on, since the converter is called without a
// component of its own.
struct ReceivedSave : Component {
  std::string userID;
};

void BuildCurseSpawn(Node& node, ToolControls& controls) {
  // Has to be the first child, as `curseSpawnTest` takes its spawn point from child 0. The test
  // only turns this position, so the distance set here stays the radius.
  node.AddChild("spawn_point").SetPosition({kCurseRadius, 0});
  auto& test = node.Add<curseSpawnTest>();
  controls.Setting("period", test.period).Button("Rot", test, &curseSpawnTest::Rot);
}

void BuildLoopTest(Node& node, ToolControls&) {
  auto& test = node.Add<debugLoopTest>();
  // Looked up once, when the entry is built, and kept in the test.
  test.buildingManager = Scene::Find<BuildingManager>();
  test.menu = Scene::Find<buildingMenu_GroundMakerRuin>();
}

Label& BuildPlotText(Node& parent) {
  // Undoes the scale of the graph: 56 times 1/56 is 1, so the font size counts in units of the
  // sheet.
  return parent.AddChild("number").SetScale(1 / kPlotScale).Add<Label>().SetFontSize(36);
}

void BuildPricePlot(Node& node, ToolControls& controls) {
  Node& sheet = kit::Box(ToolCanvas(node), "plot", kit::TopBand(170, 1100));
  // The sheet covers part of the game but does not catch presses.
  sheet.Add<Image>(Sprite(), kit::kDarkness.WithAlpha(0.9f)).raycastTarget = false;
  Node& graph = sheet.AddChild("graph").SetAnchor({0, 0}).SetScale(kPlotScale);
  // Shifts the graph left by 6.5 cells. A start at 8 cells then lies 1.5 cells, or 84 units, from
  // the anchor, and an end at 24 lies 980 units from it. The "origin" node takes the place of
  // child 0, which `Draw` spares; without it the first number would never be cleared.
  graph.SetAnchoredPosition({-6.5f * kPlotScale, 60}).AddChild("origin");
  // `Draw` requires the line on the same node as the plot.
  graph.Add<Line>().SetColor(kit::kGreenDark);

  auto& plot = graph.Add<casePriceLine>();
  plot.textTemplate = BuildPlotText;
  controls.Setting("startX", plot.startX)
      .Setting("endX", plot.endX)
      .Setting("valuePerY", plot.valuePerY)
      .Setting("count", plot.count)
      .Button("Draw", plot, &casePriceLine::Draw)
      .Button("PrintPrice", plot, &casePriceLine::PrintPrice)
      .Button("CheckPrice", plot, &casePriceLine::CheckPrice);
}

// `CostAveGraph` only fills its curve, so its button prints the keys with this. `PriceCheck` logs
// its means itself.
void LogKeys(const Curve& curve) {
  for (const Curve::Key& key : curve.keys) Log::Info(fmt::format("{} : {}", key.time, key.value));
}

}  // namespace

void AddLoopHarnesses(ToolGroup& group) {
  group.AddSwitched<stageCreateTest>("stageCreateTest");
  group.Add("curseSpawnTest", BuildCurseSpawn);
  group.Add("debugLoopTest", BuildLoopTest);
}

void AddFileHarnesses(ToolGroup& group) {
  // The switched tests in this group do their work on the first frame; the idle ones below wait
  // for a button.
  group.AddSwitched<saveTest>("saveTest");
  group.AddSwitched<jsonTest>("jsonTest");
  group.AddSwitched<decryptorDebug>("decryptorDebug");
  // The code is static, so the setting and the test share one value.
  group.AddSwitched<cloudReadTest>("cloudReadTest").Setting("code", *cloudReadTest::code);

  auto [decrypter, decrypts] = group.AddIdle<debugByteToJson>("debugByteToJson");
  decrypts.Setting("textAsset", decrypter.textAsset)
      .Button("CreateJson", decrypter, &debugByteToJson::Create);

  auto [received, converts] = group.AddIdle<ReceivedSave>("ConvertSendDataToBytes");
  // Reads the field on each press, so the latest edit counts.
  converts.Setting("userID", received.userID).Button("Convert", [&received] {
    SendSaveData::ConvertSendDataToBytes::Convert(received.userID);
  });
}

void AddStatistics(ToolGroup& group) {
  auto [costs, costControls] = group.AddIdle<caseCostTest>("caseCostTest");
  costControls.Setting("gridMin", costs.gridMin)
      .Setting("gridMax", costs.gridMax)
      .Button("CostTest", costs, &caseCostTest::CostTest)
      .Button("DenseTest", costs, &caseCostTest::DenseTest)
      .Button("CostAveGraph", [&costs] {
        costs.CostAveGraph();
        LogKeys(costs.animationCurve);
      });

  auto [prices, priceControls] = group.AddIdle<gimloCaseTest>("gimloCaseTest");
  priceControls.Button("PriceCheck", prices, &gimloCaseTest::PriceCheck);

  group.Add("casePriceLine", BuildPricePlot);
}

}  // namespace game
