#include "state/transfer/get_data.hpp"

#include <stdexcept>

#include "core/buttons/long_press_button.hpp"
#include "engine/services/http.hpp"
#include "engine/storage/data_value.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/text_input.hpp"
#include "state/save/incoming_game.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"
#include "state/transfer/cloud_client.hpp"
#include "state/transfer/move_data_action_panel.hpp"

namespace game::MoveDataMenu {
namespace {

struct DataURLClass {
  explicit DataURLClass(const std::string& reply)
      : downloadURL(DataValue::Parse(reply, "The server's reply")["downloadURL"].String()) {}

  std::string downloadURL;
};

Task<std::string> FetchFile(std::string playerId, std::string className) {
  const DataURLClass address(co_await CloudClient::CallFunction(
      "GetDataDownloadUrlByPlayerID", {{"targetPlayerID", playerId}, {"saveDataName", className}}));
  co_return co_await Http::Get(address.downloadURL);
}

void RequireLoadable(const std::string& bytes, SaveData& newObject) {
  try {
    SaveManager::Decode(bytes, newObject);
  } catch (const std::exception&) {
    throw TransferFailure(Localize("MoveData", "Damaged"));
  }
}

/// The objects in memory are the old game: they must not be saved again once the new one is in.
void ReplaceGame(const IncomingGame::SaveFiles& files) {
  Node& manager = GameManager::Entity().GetNode();
  const bool wasSaving = manager.IsActive();
  manager.SetActive(false);
  try {
    IncomingGame::Install(files);
  } catch (const std::exception&) {
    manager.SetActive(wasSaving);
    throw;
  }
}

}  // namespace

void getData::OnFirstFrame() {
  actionButton->OnClickListener.Subscribe(
      this, [this] { moveDataActionPanel::Entity().Open(*getStart); });
  getStartYesButton->OnClickListener.Subscribe(this, &getData::GetData);
  getOkYesButton->OnLongPressListener.Subscribe(this, &getData::GetData2);
  UpdateLeftCountText();
}

void getData::UpdateLeftCountText() {
  const int left = SaveManager::saveDataGeneral->moveDataGetLeft;
  leftCountLocStrEvent->SetVariable("Value", left);
  actionButton->SetInteractable(left > 0);
}

void getData::GetData() { moveDataActionPanel::Entity().Run(CheckCode()); }
void getData::GetData2() { moveDataActionPanel::Entity().Run(Download()); }

Routine getData::CheckCode() {
  co_await CloudClient::SignIn();
  AddUses(-1);
  randomCode_ = codeInputField->Text();
  CloudClient::Texts items;
  try {
    items = co_await CloudClient::LoadItems(randomCode_);
  } catch (const std::exception& error) {
    if (IsUnreachable(error)) AddUses(1);
    throw;
  }
  if (items.empty()) co_return moveDataActionPanel::Entity().ActivateSlot(*noCode);
  if (!items.contains("code")) throw TransferFailure(Localize("MoveData", "GenericError"));
  targetPlayerID_ = items["code"];
  moveDataActionPanel::Entity().ActivateSlot(*getOk);
}

Routine getData::Download() {
  IncomingGame::SaveFiles files;
  for (const auto& object : IncomingGame::NewObjects()) {
    const std::string name(object->ClassName());
    files[name] = co_await FetchFile(targetPlayerID_, name);
    RequireLoadable(files[name], *object);
  }
  // Until the new game is committed, the code stays, so that a failure leaves it usable.
  ReplaceGame(files);
  try {
    co_await CloudClient::CallFunction("DeleteRandomCode", {{"randomCode", randomCode_}});
  } catch (const std::exception&) {
    // The move is done all the same; the code is merely left usable.
  }
  // Opened again if it was closed meanwhile: the player must learn that nothing is saved now.
  moveDataActionPanel::Entity().Reveal(*endGet);
}

void getData::AddUses(int count) {
  SaveManager::saveDataGeneral->moveDataGetLeft += count;
  UpdateLeftCountText();
}

}  // namespace game::MoveDataMenu
