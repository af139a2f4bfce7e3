/*
 * Builds the cheat tools: a foldable column of buttons on the screen, and entries in the developer
 * panel for the same grants, the equipment tool and the presets. AddCheatTools only registers
 * them; the two Build functions create their nodes and components when the group runs them. Each
 * button on the screen is a plain tool button with a component added to its node, which gives the
 * press its effect.
 */
#include "debug/cheats/debug_buttons.hpp"
#include "debug/cheats/equip_presets.hpp"
#include "debug/panel/tool_widgets.hpp"
#include "debug/tool_groups.hpp"

namespace game {
namespace {

using namespace ForDebug;

constexpr float kButtonWidth = 200;
constexpr float kButtonPitch = 92;
constexpr float kColumnTop = 320;

template <class T>
T& AddButton(Node& column, const std::string& name, std::string text) {
  // Counts the children before the new one is added: the third button finds 2 and sits at 184. Its
  // height of 84 leaves a gap of 8.
  const float y = kButtonPitch * static_cast<float>(column.ChildCount());
  return ToolButton(column, name, kit::TopLeft(0, y, kButtonWidth, kButtonPitch - 8),
                    std::move(text))
      .GetNode()
      .Add<T>();
}

template <class T>
void AddGrant(Node& column, const std::string& name, std::string text, ToolControls& controls) {
  // Held as the base class, which declares both getCount and GetCount. The name goes in front of
  // each entry because the three grants share one set of controls.
  debugGetButtonBase& grant = AddButton<T>(column, name, std::move(text));
  controls.Setting(name + ".getCount", grant.getCount)
      .Button(name + ".GetCount", grant, &debugGetButtonBase::GetCount);
}

void BuildButtons(Node& node, ToolControls& controls) {
  Node& area = kit::Box(ToolCanvas(node), "cheats", kit::Fill(10, kColumnTop, 0, 0));
  auto& fold = AddButton<objsOnOffButton>(area, "fold", "Cheats");
  Node& column = kit::Box(area, "column", kit::Fill(0, kButtonPitch, 0, 0));
  // The column hides itself in its first frame, so the first press on the fold button opens it.
  column.Add<deactiveWhenStart>();
  fold.objs = {column};
  AddButton<getCoin>(column, "getCoin", "Coins");
  AddButton<getOre>(column, "getOre", "Ores");
  AddGrant<getGimlo>(column, "getGimlo", "Gimlo", controls);
  AddGrant<getGimloCase>(column, "getGimloCase", "Case", controls);
  AddGrant<getHaniwa>(column, "getHaniwa", "Haniwa", controls);
  // The text matches the speed that SpeedChangeDebug starts with.
  AddButton<SpeedChangeDebug>(column, "speed", "1");
  AddButton<asyncSaveButtonDebug>(column, "save", "Save");
  AddButton<reviewTest>(column, "review", "Review");
}

void BuildSetGimlo(Node& node, ToolControls& controls) {
  // While this component is updated it writes its time setting to the clock, over any speed chosen
  // with the other tools.
  auto& tool = node.Add<debugSetGimlo>();
  controls.Setting("atk", tool.atk)
      .Setting("cost", tool.cost)
      .Setting("enchantDatas", tool.enchantDatas)
      .Setting("enchantLvs", tool.enchantLvs)
      .Setting("time", tool.time)
      .Button("ForceEquip", tool, &debugSetGimlo::ForceEquip)
      .Button("DebugMethod", tool, &debugSetGimlo::DebugMethod)
      .Button("DebugMethod2", tool, &debugSetGimlo::DebugMethod2)
      .Button("DebugMethod3", tool, &debugSetGimlo::DebugMethod3)
      .Button("DebugMethod4", tool, &debugSetGimlo::DebugMethod4)
      .Button("SetEquip", tool, &debugSetGimlo::SetEquip)
      .Button("CreateGimloTest", tool, &debugSetGimlo::CreateGimloTest);
}

}  // namespace

void AddCheatTools(ToolGroup& group) {
  group.Add("debugButtons", BuildButtons);
  group.AddSwitched<DebugGUI>("DebugGUI");
  group.Add("debugSetGimlo", BuildSetGimlo);
  auto [presets, controls] = group.AddIdle<debugStageValue>("debugStageValue");
  controls.Button("GimloClearNormal", presets, &debugStageValue::GimloClearNormal)
      .Button("GimloClearNormalMaxOrb", presets, &debugStageValue::GimloClearNormalMaxOrb)
      .Button("GimloStrongQuickStart", presets, &debugStageValue::GimloStrongQuickStart)
      .Button("GimloStrongCritical", presets, &debugStageValue::GimloStrongCritical);
}

}  // namespace game
