/*
 * Trades a code for full transfer counters. Restore signs in, sends the typed code to a cloud
 * function and, on the reply "true", resets both saved counts, refreshes the two cards and closes
 * the window. Show switches between the start, loading and error nodes on the way.
 */
#include "state/transfer/move_data_heal_window.hpp"

#include <stdexcept>

#include "core/buttons/long_press_button.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/text_input.hpp"
#include "state/save/save_manager.hpp"
#include "state/transfer/cloud_client.hpp"

namespace game::MoveDataMenu {

void moveDataHealWindow::OnFirstFrame() {
  goButton->OnLongPressListener.Subscribe(this, &moveDataHealWindow::PlayAction);
  errorCloseButton->OnClickListener.Subscribe(this, &moveDataHealWindow::Close);
}

void moveDataHealWindow::Open() {
  Show(*startOb);
  GetNode().SetActive(true);
}

// A task, so that a code that the server has used up counts even if the window was closed.
void moveDataHealWindow::PlayAction() { StartTask(Restore()); }

Routine moveDataHealWindow::Restore() {
  Show(*loadingOb);
  try {
    co_await CloudClient::SignIn();
    const std::string reply = co_await CloudClient::CallFunction(
        "DataTransferHeal_CheckCodeAndDelete", {{"code", codeInputFiled->Text()}});
    // Thrown so that a refused code takes the same path as a failed call: the catch below turns
    // both into text.
    if (reply != "true") throw TransferFailure("Not Found Code");
  } catch (const std::exception& error) {
    errorText->SetText(DescribeTransferError(error));
    co_return Show(*errorOb);
  }
  // Assigned rather than added, so uses that were left over do not pile up on top.
  SaveManager::saveDataGeneral->moveDataCreateLeft = SaveDataGeneral::kMoveDataCreateUses;
  SaveManager::saveDataGeneral->moveDataGetLeft = SaveDataGeneral::kMoveDataGetUses;
  createData->UpdateLeftCountText();
  getData->UpdateLeftCountText();
  Close();
}

void moveDataHealWindow::Show(const Node& state) {
  // Nodes are compared by address, so any node other than these three would hide them all.
  for (const auto& each : {startOb, loadingOb, errorOb}) each->SetActive(each == &state);
}

}  // namespace game::MoveDataMenu
