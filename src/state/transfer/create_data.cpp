#include "state/transfer/create_data.hpp"

#include <cctype>
#include <stdexcept>

#include "core/buttons/custom_button.hpp"
#include "engine/storage/cipher.hpp"
#include "engine/text/label.hpp"
#include "engine/time/worker.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"
#include "state/transfer/cloud_client.hpp"
#include "state/transfer/move_data_action_panel.hpp"

namespace game::MoveDataMenu {
namespace {

constexpr int kCodeLength = 10;
constexpr int kCodeTries = 10;

using Snapshots = std::vector<std::shared_ptr<const SaveData>>;

Task<std::string> FindFreeCode() {
  for (int tries = 0; tries < kCodeTries; ++tries) {
    const std::string code = createData::GetRandomCode();
    if ((co_await CloudClient::LoadItems(code)).empty()) co_return code;
  }
  throw std::runtime_error(Localize("MoveData", "GenericError"));
}

/// All ten from one moment, in alphabetical order.
Snapshots TakeSnapshots() {
  GameManager::Entity().ApplyTempBagStats();
  Snapshots snapshots;
  for (const SaveData* saveData : SaveManager::All()) snapshots.push_back(saveData->Snapshot());
  std::ranges::sort(snapshots, {}, &SaveData::ClassName);
  return snapshots;
}

Routine WriteSaveToFile(std::shared_ptr<const SaveData> snapshot) {
  std::string bytes = co_await OnWorker([snapshot] { return SaveManager::Encode(*snapshot); });
  co_await CloudClient::SavePlayerFile(std::string(snapshot->ClassName()), std::move(bytes));
}

}  // namespace

std::string createData::GetRandomCode() {
  std::string code = SecureRandomBytes(kCodeLength);
  for (char& byte : code) {
    const char digit = "0123456789abcdef"[byte & 15];
    byte = byte & 16 ? static_cast<char>(std::toupper(digit)) : digit;
  }
  return code;
}

void createData::OnFirstFrame() {
  actionButton->OnClickListener.Subscribe(
      this, [this] { moveDataActionPanel::Entity().Open(*createStartSlot); });
  createStartYesButton->OnClickListener.Subscribe(this, &createData::CreateData);
  UpdateLeftCountText();
}

void createData::UpdateLeftCountText() {
  const int left = SaveManager::saveDataGeneral->moveDataCreateLeft;
  leftCountLocStrEvent->SetVariable("Value", left);
  actionButton->SetInteractable(left > 0);
}

void createData::CreateData() { moveDataActionPanel::Entity().Run(Upload()); }

Routine createData::Upload() {
  co_await CloudClient::SignIn();
  const std::string code = co_await FindFreeCode();
  co_await CloudClient::CallFunction("CombinePlayerIDAndRandomCode", {{"randomCode", code}});
  --SaveManager::saveDataGeneral->moveDataCreateLeft;
  UpdateLeftCountText();

  for (const auto& snapshot : TakeSnapshots()) co_await WriteSaveToFile(snapshot);
  randomCodeText->SetText(code);
  moveDataActionPanel::Entity().ActivateSlot(*endCreateSlot);
}

}  // namespace game::MoveDataMenu
