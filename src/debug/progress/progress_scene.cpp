/*
 * Builds the debug window that edits saved progress: a bar of four buttons above a column of
 * cards. AddProgressWindow registers BuildWindow, which gets one card at a time from AddSheet and
 * passes the resulting Sheet to a builder. The builder attaches a panel component to the card and
 * hands it the readout and the three controls. Nothing here reads or writes a save; that is left
 * to the attached components.
 */
#include "core/kit/controls.hpp"
#include "debug/panel/tool_widgets.hpp"
#include "debug/progress/progress_panels.hpp"
#include "debug/tool_groups.hpp"

namespace game {
namespace {

constexpr int kPanelCount = 5;
constexpr float kWidth = 940;
constexpr float kPanelHeight = 230;
constexpr float kBarHeight = 84;

/// A card with a title and a readout above one row of three controls.
struct Sheet {
  Node& node;
  Label& readout;
  Node& row;

  TextInput& Input(int column, const std::string& name) const {
    TextInput& input = kit::TextField(row, name, kit::Column(column, 3, 12), name);
    input.filter = TextFilter::Integer;
    return input;
  }
  Button& Press(int column, const std::string& name) const {
    return ToolButton(row, name, kit::Column(column, 3, 12), name);
  }
};

// The number of cards already there sets the place: the third starts at 2 * 230 + 12 = 472 and is
// 218 high. Another kind of child under panels would push the later cards down by one slot.
Sheet AddSheet(Node& panels, std::string name, std::string title) {
  const float y = kPanelHeight * static_cast<float>(panels.ChildCount());
  Node& card = kit::Card(panels, std::move(name), kit::TopBand(y + 12, kPanelHeight - 12, 12));
  kit::Text(card, "title", kit::TopLeft(30, 24, 280, 60), std::move(title), kit::kCaption.Left());
  return {
      card,
      kit::Text(card, "readout", kit::TopRight(30, 24, 560, 60), {}, kit::kBody.Size(34).Right()),
      kit::Box(card, "row", kit::BottomBand(30, 96, 30))};
}

// The fields belong to OreValuePanel, so a base reference is enough to fill them. The template
// argument decides which list is edited, how an entry is described and which values are accepted.
template <class T>
void BuildOreValuePanel(const Sheet& sheet) {
  OreValuePanel& panel = sheet.node.Add<T>();
  panel.text = sheet.readout;
  panel.idInputField = sheet.Input(0, "id");
  panel.valueInputField = sheet.Input(1, "value");
  panel.button = sheet.Press(2, "set");
}

void BuildCasePanel(const Sheet& sheet) {
  auto& panel = sheet.node.Add<oreTreeCaseDebug>();
  panel.countText = sheet.readout;
  panel.countInput = sheet.Input(0, "count");
  panel.addButton = sheet.Press(1, "add");
  panel.deleteButton = sheet.Press(2, "delete");
}

template <class T>
void BuildUnlockPanel(const Sheet& sheet) {
  UnlockPanel& panel = sheet.node.Add<T>();
  panel.nametext = sheet.readout;
  panel.idInputField = sheet.Input(0, "id");
  panel.trueButton = sheet.Press(1, "unlock");
  panel.falseButton = sheet.Press(2, "lock");
}

void BuildWindow(Node& node, ToolControls&) {
  // 84 + 5 * 230 + 24 = 1258. kPanelCount has to match the AddSheet calls below, or the last card
  // passes the lower edge of the frame.
  const float height = kBarHeight + kPanelCount * kPanelHeight + 24;
  Node& frame = kit::Box(ToolCanvas(node), "progress", kit::TopLeft(20, 170, kWidth, height));
  auto& window = frame.Add<oreTreeDebugWindow>();

  // Made before the bar so that it becomes child 0 of the frame, which is where oreTreeDebugWindow
  // expects the panels.
  Node& panels = kit::Box(frame, "panels", kit::Fill(0, kBarHeight + 12, 0, 0));
  window.img = panels.Add<Image>(Sprite(), kit::kDarkness.WithAlpha(0.9f));
  BuildOreValuePanel<oreTreeDebugBless>(AddSheet(panels, "blessings", "Blessing level"));
  BuildOreValuePanel<oreTreeDebugOre>(AddSheet(panels, "ores", "Ore count"));
  BuildCasePanel(AddSheet(panels, "cases", "Ore tree cases"));
  BuildUnlockPanel<oreTreeCaseUnlockEnchant>(AddSheet(panels, "enchants", "Enchants"));
  BuildUnlockPanel<oreTreeCaseUnlockTotem>(AddSheet(panels, "totems", "Totems"));

  Node& bar = kit::Box(frame, "bar", kit::TopBand(0, kBarHeight));
  window.switchButton = ToolButton(bar, "switch", kit::Column(0, 4, 8), "Panels");
  window.backGroundButton = ToolButton(bar, "backdrop", kit::Column(1, 4, 8), "Backdrop");
  window.oretreelockButton = ToolButton(bar, "relock", kit::Column(2, 4, 8), "Relock tree");
  window.warpButton = ToolButton(bar, "warp", kit::Column(3, 4, 8), "To bottom");
}

}  // namespace

void AddProgressWindow(ToolGroup& group) { group.Add("oreTreeDebugWindow", BuildWindow); }

}  // namespace game
