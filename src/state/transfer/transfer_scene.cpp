/*
 * Builds the transfer screens in code: the modal panel with its slots, the two cards, and the two
 * windows behind the cards' pictures. AddState makes the common frame of every slot and window
 * state, and the other helpers add busy dots, error texts and buttons to it. BuildDataTransfer
 * calls the builders in a fixed order, since the slots need the panel's window as their parent and
 * the hidden windows need finished cards. Along the way the builders fill in the references on
 * which the components rely once they run.
 */
#include "state/transfer/transfer_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/scene/scene.hpp"
#include "state/transfer/move_data_action_panel.hpp"
#include "state/transfer/move_data_heal_window.hpp"
#include "state/transfer/send_save_data.hpp"

namespace game {
namespace {

using namespace kit;
using namespace MoveDataMenu;
using namespace SendSaveData;

constexpr auto kTable = "MoveData";

LocString Entry(const char* key) { return LocString(kTable, key); }

Place WindowPlace() { return Sized(960, 980); }
// Shared by the main buttons of the states, so that the button keeps its spot when one state
// replaces another.
Place MainButtonPlace() { return Bottom(0, 60, 620, 150); }
/// Between a slot's text and its button.
Place FieldPlace() { return BottomBand(250, 130, 90); }

/// One state of a window: a title, a picture and a text, with room for a field and a button.
Node& AddState(Node& body, std::string name, const char* title, std::string_view icon, Words text) {
  // Starts hidden, so a state shows only once ActivateSlot or a window's own Show picks it.
  Node& state = Box(body, std::move(name)).SetActive(false);
  TitlePlate(state, Entry(title), Top(0, -48, 720, 120));
  Picture(state, "picture", Top(0, 100, 160, 160), icon);
  // AddErrorState looks this child up by its name, so the two must agree.
  Text(state, "message", TopBand(270, 320, 70), std::move(text), kBody.Wrapped());
  return state;
}

Node& AddBusyState(Node& body) {
  Node& state = AddState(body, "busy", "BusyTitle", "icons/cloud", Entry("Busy"));
  // The dots have a box of their own because whileActionAnim pulses every child of the node it
  // sits on; beside the title and the text it would pulse those as well.
  Node& dots = Box(state, "dots", Bottom(0, 260, 360, 72));
  for (int i = 0; i < 3; ++i) Picture(dots, "dot", Column(i, 3), "icons/dot_on");
  dots.Add<whileActionAnim>();
  return state;
}

// The parts of an error state that its owner still has to wire. Closing is left open because the
// panel and the hidden windows are closed in different ways.
struct ErrorState {
  Node& node;
  Label& text;
  CustomButton& close;
};

CustomButton& AddDismiss(Node& state) {
  return Button(state, "dismiss", MainButtonPlace(),
                {Skin::Paper, Entry("Close"), {}, CustomButton::ButtonSoundType::Cancel});
}

ErrorState AddErrorState(Node& body) {
  Node& state = AddState(body, "error", "ErrorTitle", "icons/warning", {});
  // An error text can be much longer than the fixed messages, so its label grows to 460. The
  // position follows from that: 500 is 270 plus half of 460, which keeps the top edge where
  // AddState put it and lets the text grow downwards.
  Label& text =
      state.Find("message")->SetHeight(460).SetAnchoredPosition({0, -500}).Require<Label>();
  // Rich text is off because the words come from exceptions and server replies, whose angle
  // brackets should show as written and not be read as markup.
  return {state, text.SetRichText(false), AddDismiss(state)};
}

// Serves plain and hold buttons alike, since the added component looks at its own node on the
// first frame and picks the listener to use.
Node& ClosesPanel(CustomButton& button) {
  return button.GetNode().Add<dataMoveCloseButton>().GetNode();
}

/// Nothing that these buttons start makes a sound of its own.
CustomButtonLongPress& AddHoldButton(Node& state, std::string name, const ButtonLook& look,
                                     float seconds = 1) {
  auto& button = LongPressButton(state, std::move(name), MainButtonPlace(), look, seconds);
  button.completeLongPressSound = AudioClip::Load("effects/long_press_complete");
  return button;
}

/// Closed by holding, for a slot that must not be dismissed by a slip of the finger.
void AddHoldToClose(Node& state) {
  ClosesPanel(AddHoldButton(state, "dismiss", {Skin::Paper, Entry("Close")}));
}

moveDataActionPanel& BuildPanel(Node& canvas) {
  const WindowParts window = Window(canvas, "panel", WindowPlace());
  auto& panel = window.root.Add<moveDataActionPanel>();
  panel.panelImage = window.veil;
  panel.windowTM = window.body;
  panel.whileActionSlot = AddBusyState(window.body);
  // Leaving the busy slot only hides the panel. The step goes on, and Open leads back here until
  // it has ended.
  ClosesPanel(CloseButton(*panel.whileActionSlot));
  const ErrorState error = AddErrorState(window.body);
  panel.errorSlot = error.node;
  panel.errorText = error.text;
  ClosesPanel(error.close);
  // This toggles, and it hides the panel only because a new window starts active. A second call
  // would show it again.
  panel.SwitchStats();
  return panel;
}

// Side must have the fields leftCountLocStrEvent and actionButton, the only ones filled in here;
// the rest is left to the builder of each side.
template <class Side>
Side& BuildCard(Node& cards, std::string name, int column, std::string_view icon, const char* key) {
  Node& card = Well(cards, std::move(name), Column(column, 2, 24));
  auto& side = card.Add<Side>();
  // BuildHiddenWindow finds this picture by its name to put the opener on it.
  Panel(card, "emblem", Top(0, 24, 140, 140), icon);
  side.leftCountLocStrEvent =
      Text(card, "left", TopBand(172, 56, 20), Entry("Left").With("Value", 0), kCaption.Size(38));
  side.actionButton = Button(card, "open", BottomBand(20, 140, 20), {Skin::Blue, Entry(key)});
  return side;
}

// The slots must be direct children of the panel's window, because ActivateSlot hides only those
// before it shows one. The card lies outside, in the caller's place.
createData& BuildSender(Node& cards, Node& slots) {
  auto& sender = BuildCard<createData>(cards, "sender", 0, "icons/upload", "SendTitle");

  Node& start = AddState(slots, "send_start", "SendTitle", "icons/upload", Entry("SendStart"));
  sender.createStartSlot = start;
  sender.createStartYesButton = Button(start, "yes", MainButtonPlace(), {.text = Entry("SendYes")});
  ClosesPanel(CloseButton(start));

  Node& end = AddState(slots, "send_end", "SendEndTitle", "icons/phone", Entry("SendEnd"));
  sender.endCreateSlot = end;
  sender.randomCodeText =
      Text(Well(end, "code", FieldPlace()), "text", Fill(), {}, kHeading.Size(84));
  // This slot shows the transfer code, so it has no close button like the start slot's and goes
  // away only after a hold.
  AddHoldToClose(end);
  return sender;
}

getData& BuildReceiver(Node& cards, Node& slots) {
  auto& receiver = BuildCard<getData>(cards, "receiver", 1, "icons/download", "GetTitle");

  Node& start = AddState(slots, "get_start", "GetTitle", "icons/download", Entry("GetStart"));
  receiver.getStart = start;
  receiver.codeInputField = TextField(start, "code", FieldPlace(), Entry("CodeHint"));
  receiver.codeInputField->filter = TextFilter::Alphanumeric;
  receiver.codeInputField->characterLimit = 10;
  receiver.getStartYesButton = Button(start, "yes", MainButtonPlace(), {.text = Entry("GetYes")});
  ClosesPanel(CloseButton(start));

  receiver.noCode = AddState(slots, "no_code", "NoCodeTitle", "icons/question", Entry("NoCode"));
  ClosesPanel(AddDismiss(*receiver.noCode));

  Node& found = AddState(slots, "get_ok", "GetOkTitle", "icons/warning", Entry("GetOk"));
  receiver.getOk = found;
  // Has to be held for 2 seconds, twice the default of AddHoldButton.
  receiver.getOkYesButton = AddHoldButton(found, "yes", {Skin::Red, Entry("GetOkYes")}, 2);
  ClosesPanel(CloseButton(found));

  receiver.endGet = AddState(slots, "get_end", "GetEndTitle", "icons/check", Entry("GetEnd"));
  AddHoldToClose(*receiver.endGet);
  return receiver;
}

/// A hidden window with a close button, and the opener on a card's picture.
template <class T>
T& BuildHiddenWindow(Node& canvas, std::string name, const Component& card) {
  // T needs an Open for the opener and a Close for the button. The card must come from BuildCard,
  // as the picture is looked up and dereferenced without a check.
  const WindowParts parts = Window(canvas, std::move(name), WindowPlace());
  T& window = parts.root.SetActive(false).Add<T>();
  CloseButton(parts.body).OnClickListener.Subscribe(&window, &T::Close);
  card.GetNode().Find("emblem")->Add<HiddenOpenerOf<T>>().window = window;
  return window;
}

void BuildRestoreWindow(Node& canvas, createData& sender, getData& receiver) {
  // Twenty quick taps on the receiver's picture lead here, and on the sender's to the form window,
  // so each card carries just one opener.
  auto& window = BuildHiddenWindow<moveDataHealWindow>(canvas, "restore", receiver);
  // The window's parts were local to BuildHiddenWindow, so the body is found again by name.
  Node& body = *window.GetNode().Find("body");
  window.createData = sender;
  window.getData = receiver;
  window.startOb = AddState(body, "start", "RestoreTitle", "icons/refresh", Entry("Restore"));
  window.codeInputFiled = TextField(*window.startOb, "code", FieldPlace(), Entry("CodeHint"));
  window.codeInputFiled->characterLimit = 32;
  window.goButton = AddHoldButton(*window.startOb, "go", {.text = Entry("RestoreYes")});
  window.loadingOb = AddBusyState(body);
  const ErrorState error = AddErrorState(body);
  window.errorOb = error.node;
  window.errorText = error.text;
  window.errorCloseButton = error.close;
}

void BuildFormWindow(Node& canvas, const createData& sender) {
  auto& window = BuildHiddenWindow<sendSaveDataWindow>(canvas, "form", sender);
  Node& body = *window.GetNode().Find("body");
  window.startOb = AddState(body, "start", "FormTitle", "icons/mail", Entry("Form"));
  window.passField = TextField(*window.startOb, "password", FieldPlace(), Entry("PasswordHint"));
  window.passField->masked = true;
  window.actionButton = AddHoldButton(*window.startOb, "go", {.text = Entry("FormYes")});
  window.whileActionOb = AddBusyState(body);
  const ErrorState error = AddErrorState(body);
  window.errorOb = error.node;
  window.errorText = error.text;
  window.completeOb = AddState(body, "complete", "FormTitle", "icons/check", Entry("FormEnd"));
  // Both final states close this window and not the panel, so the buttons subscribe to its Close
  // instead of going through ClosesPanel. The complete state gets its button only here, while the
  // error state brought one along.
  for (CustomButton* button : {&error.close, &AddDismiss(*window.completeOb)}) {
    button->OnClickListener.Subscribe(&window, &sendSaveDataWindow::Close);
  }
}

}  // namespace

void BuildDataTransfer(Node& parent, const Place& place) {
  // Hangs from the scene root and not from the cards' parent, so the windows do not depend on
  // whether that parent is shown.
  Node& canvas = AddCanvas(Scene::Root(), "transfer", Layer::Transfer);
  Node& slots = *BuildPanel(canvas).windowTM;
  Node& cards = Box(parent, "transfer_cards", place);
  createData& sender = BuildSender(cards, slots);
  getData& receiver = BuildReceiver(cards, slots);
  BuildRestoreWindow(canvas, sender, receiver);
  BuildFormWindow(canvas, sender);
}

}  // namespace game
