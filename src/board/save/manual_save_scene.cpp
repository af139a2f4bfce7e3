/*
 * Builds the save window and the board button that opens it. The window's slots lie on top of each
 * other in the same body, each with its own message and, except while saving, its own buttons. All
 * references go to the panel component, which attaches the clicks and picks the visible slot, and
 * the panel is hidden once everything is in place.
 */
#include "board/save/manual_save_scene.hpp"

#include "board/save/manual_save.hpp"
#include "board/top/top_menu_scene.hpp"
#include "core/kit/buttons.hpp"
#include "core/scene/stage_layers.hpp"

namespace game {
namespace {

using namespace kit;

LocString Say(const char* entry) { return LocString("ManualSave", entry); }

// Side margins of 60 leave 800 of a body 920 wide, so two buttons of 380 fit next to each other
// with 40 between them.
Node& AddSlot(Node& body, std::string name, std::string_view icon, const char* message) {
  Node& slot = Box(body, std::move(name), Fill(60, 100, 60, 56));
  Picture(slot, "icon", Top(0, 10, 190, 190), icon);
  Text(slot, "message", TopBand(210, 190), Say(message), kBody.Size(46).Wrapped());
  return slot;
}

CustomButton& AddConfirm(Node& slot, std::string name, const char* caption) {
  return Button(slot, std::move(name), BottomRight(0, 0, 380, 140), {.text = Say(caption)});
}

CustomButton& AddDismiss(Node& slot, std::string name, const Place& place, const char* caption) {
  return Button(
      slot, std::move(name), place,
      {.skin = Skin::Paper, .text = Say(caption), .sound = CustomButton::ButtonSoundType::Cancel});
}

}  // namespace

void BuildManualSave(Node& root, subBoard& board) {
  Node& safeArea = AddSafeArea(AddCanvas(root, "manual_save", Layer::Board));
  const WindowParts window = Window(safeArea, "panel", Center(0, 0, 920, 720), Say("Title"));
  auto& panel = window.root.Add<manualSaveActionPanel>();
  // The veil is what the panel fades, and the body is what it scales, so the slots must be
  // children of the body to open and close with it.
  panel.panelImage = window.veil;
  panel.windowTM = window.body;

  const Place left = BottomLeft(0, 0, 380, 140);
  panel.startOb = AddSlot(window.body, "question", "icons/save", "Question");
  panel.noButton = AddDismiss(*panel.startOb, "no", left, "No");
  panel.yesButton = AddConfirm(*panel.startOb, "yes", "Yes");
  panel.whileActionOb = AddSlot(window.body, "busy", "icons/hourglass", "Busy");
  // This slot has no buttons, so its icon and message are moved by 90 from where the other slots
  // have them.
  panel.whileActionOb->SetAnchoredPosition({0, -90});
  panel.endOb = AddSlot(window.body, "done", "icons/check", "Done");
  panel.closeButton = AddDismiss(*panel.endOb, "close", Bottom(0, 0, 380, 140), "Close");
  panel.failedOb = AddSlot(window.body, "failed", "icons/warning", "Failed");
  panel.giveUpButton = AddDismiss(*panel.failedOb, "close", left, "Close");
  panel.retryButton = AddConfirm(*panel.failedOb, "retry", "Retry");
  panel.restartOb = AddSlot(window.body, "restart", "icons/warning", "Restart");
  panel.restartCloseButton = AddDismiss(*panel.restartOb, "close", Bottom(0, 0, 380, 140), "Close");
  // SwitchStats toggles, so this hides the panel only because its node is still active here. A
  // second call would show it again.
  panel.SwitchStats();

  CustomButton& button = AddBoardButton(board, "save", Say("Title"), "icons/save");
  button.GetNode().Add<manualSaveButton>().manualSaveActionPanel = panel;
}

}  // namespace game
