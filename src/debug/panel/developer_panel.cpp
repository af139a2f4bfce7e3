/*
 * Draws the developer panel anew on each `OnGui` call and handles presses while drawing. Closed,
 * it is one small button; open, the tabs come first, then the chosen group's list or the page of
 * one tool, then the log. `group_` and `tool_` decide what fills the middle: a tab sets both, and
 * a press in the list sets `tool_`. Log lines gather through a subscription made in `OnCreate`,
 * whether the panel is open or not.
 */
#include "debug/panel/developer_panel.hpp"

#include "engine/render/screen.hpp"

namespace game {
namespace {

// The panel is a grid of rows that stands on the bottom of the screen.
constexpr float kRowHeight = 84;
constexpr float kGap = 10;
constexpr float kMargin = 20;
constexpr int kTabColumns = 4;
// Of the 18 rows, 0 and 1 hold the tabs, 2 to 13 the body and 14 to 17 the log.
constexpr int kFirstBodyRow = 2;
constexpr int kFirstLogRow = 14;
constexpr float kHeight = 18 * kRowHeight;
constexpr size_t kLogLines = 8;
constexpr size_t kLongestLogLine = 72;
constexpr float kLogLineHeight = 38;
constexpr GuiRect kOpener{984, 760, 96, 80};

constexpr Color kBackground = Color::Hex(0x161a21);
constexpr Color kLogBackground = Color::Hex(0x0b0d11);
constexpr Color kPlain = kGuiButton.background;
constexpr Color kChosen = Color::Hex(0x3a78bd);
constexpr Color kOn = Color::Hex(0x37844a);
constexpr Color kClose = Color::Hex(0xa63c2a);
constexpr Color kInfoText = Color::Hex(0xb9c4d4);
constexpr Color kAlarmText = Color::Hex(0xffb054);

constexpr GuiStyle kName{.fontSize = 34, .align = TextAlign::Left};
constexpr GuiStyle kField{
    .fontSize = 34, .textColor = kBlack, .background = kWhite, .align = TextAlign::Left};

constexpr GuiStyle Face(Color color) {
  return {.fontSize = 34, .background = color, .align = TextAlign::Center};
}

float Top() { return Screen::Height() - kHeight; }

/// Place number `index` of a grid that begins at `firstRow` and is filled row by row.
GuiRect GridCell(int firstRow, int columns, int index) {
  // The extra gap makes the last column end at the margin: with a width of 1080 and 4 columns the
  // pitch is 262.5, and the last cell ends at 20 + 3 * 262.5 + 252.5 = 1060.
  const float pitch = (Screen::Width() - 2 * kMargin + kGap) / static_cast<float>(columns);
  const int row = firstRow + index / columns;
  return {kMargin + pitch * static_cast<float>(index % columns),
          Top() + kMargin + kRowHeight * static_cast<float>(row), pitch - kGap, kRowHeight - kGap};
}

/// The start of the first line, cut between two characters.
std::string Shortened(const std::string& message) {
  // Without a line break `find` gives the largest `size_t`, so the other two limits win. The loop
  // then steps back over UTF-8 continuation bytes: if a three-byte character starts at byte 71,
  // the cut moves from 72 to 71 and drops it whole.
  size_t end = std::min({message.find('\n'), message.size(), kLongestLogLine});
  while (end > 0 && (message[end] & 0xC0) == 0x80) --end;
  return message.substr(0, end);
}

}  // namespace

void DeveloperPanel::OnCreate() {
  Log::Written.Subscribe(this, [this](const LogEntry& entry) {
    log_.push_back({entry.level, Shortened(entry.message)});
    if (log_.size() > kLogLines) log_.pop_front();
  });
}

void DeveloperPanel::OnGui(Gui& gui) {
  if (!open_) {
    open_ = gui.Button(kOpener, "DEV", Face(kPlain.WithAlpha(0.8f)));
    return;
  }
  gui.Box({0, Top(), Screen::Width(), kHeight}, kBackground);
  DrawTabs(gui);
  // Must follow `DrawTabs`, which may just have cleared `tool_`; the list then shows in the same
  // pass.
  tool_ ? DrawTool(gui, *tool_) : DrawList(gui);
  DrawLog(gui);
}

void DeveloperPanel::DrawTabs(Gui& gui) {
  for (size_t i = 0; i < groups.size(); ++i) {
    const GuiRect rect = GridCell(0, kTabColumns, static_cast<int>(i));
    if (!gui.Button(rect, groups[i].name, Face(i == group_ ? kChosen : kPlain))) continue;
    group_ = i;
    tool_ = nullptr;
  }
  // Index 2 * 4 - 1 = 7, the last cell of the two tab rows, which leaves 0 to 6 for groups.
  const GuiRect last = GridCell(0, kTabColumns, kFirstBodyRow * kTabColumns - 1);
  if (gui.Button(last, "Close", Face(kClose))) open_ = false;
}

void DeveloperPanel::DrawList(Gui& gui) {
  int index = 0;
  for (DeveloperTool& tool : groups.at(group_).tools) {
    GuiRect rect = GridCell(kFirstBodyRow, 2, index++);
    rect.y += kGap;
    if (gui.Button(rect, tool.name, Face(tool.IsOn() ? kOn : kPlain * 0.8f))) tool_ = &tool;
  }
}

void DeveloperPanel::DrawTool(Gui& gui, DeveloperTool& tool) {
  int index = 0;
  const auto next = [&index] {
    GuiRect rect = GridCell(kFirstBodyRow, 2, index++);
    rect.y += kGap;
    return rect;
  };
  // Held back until everything is drawn, because switching a tool off destroys its node, and the
  // settings still to be read may refer to values in it.
  Action pressed;

  gui.Text(next(), tool.name, {.fontSize = 32, .textColor = kAlarmText, .align = TextAlign::Left});
  // Taken even for a tool without a switch, so that names stay in the left column and fields in
  // the right.
  const GuiRect switchRect = next();
  if (tool.build && gui.Button(switchRect, tool.IsOn() ? "Switch off" : "Switch on",
                               Face(tool.IsOn() ? kClose : kOn))) {
    pressed = [&tool] { tool.Switch(); };
  }

  const ToolControls controls = tool.PresentControls();
  for (const ToolSetting& setting : controls.settings) {
    gui.Text(next(), setting.name, kName);
    std::string text = setting.read();
    if (gui.Field(next(), setting.name, text, kField)) setting.write(text);
  }
  for (const MethodButtonAttribute& button : controls.buttons) {
    if (gui.Button(next(), button.MethodName, Face(kChosen))) pressed = button.call;
  }
  if (pressed) Guarded(pressed);
}

void DeveloperPanel::DrawLog(Gui& gui) const {
  // The box is 306 high, which just holds the 8 kept lines of 38.
  float y = GridCell(kFirstLogRow, 1, 0).y + kGap;
  gui.Box({0, y, Screen::Width(), Screen::Height() - y}, kLogBackground);
  for (const LogEntry& entry : log_) {
    const Color color = entry.level == LogLevel::Info ? kInfoText : kAlarmText;
    gui.Text({kMargin, y, 0, kLogLineHeight}, entry.message,
             {.fontSize = 26, .textColor = color, .align = TextAlign::Left});
    y += kLogLineHeight;
  }
}

}  // namespace game
