/*
 * Carries out the sending side of a move, from the button to the code on the screen. Confirming
 * hands Upload to the action panel: it signs in, obtains a code, registers it, spends one use, and
 * then sends each save object as a file of its own. All the snapshots are taken before the first
 * file goes out, so a game that changes during the upload does not mix two moments.
 */
#include "state/transfer/create_data.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/buttons/custom_button.hpp"
#include "engine/storage/data_value.hpp"
#include "engine/text/label.hpp"
#include "engine/time/worker.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"
#include "state/transfer/cloud_client.hpp"
#include "state/transfer/move_data_action_panel.hpp"

namespace game::MoveDataMenu {
namespace {

constexpr size_t kCodeLength = 10;

using Snapshots = std::vector<std::shared_ptr<const SaveData>>;

/// The server picks a free code, so that looking for one is never taken for a wrong guess.
Task<std::string> FindFreeCode() {
  const std::string reply = co_await CloudClient::CallFunction("CreateRandomCode", {});
  std::string code = DataValue::Parse(reply, "The server's reply")["randomCode"].String();
  // Exactly ten hexadecimal digits, in either case. Anything else throws here, before Upload has
  // spent a use or sent a file.
  const bool wellFormed =
      code.size() == kCodeLength &&
      std::ranges::all_of(code, [](unsigned char digit) { return std::isxdigit(digit); });
  if (!wellFormed) throw TransferFailure(Localize("MoveData", "GenericError"));
  co_return code;
}

/// All ten from one moment, in alphabetical order.
Snapshots TakeSnapshots() {
  // Must come before the snapshots, which would otherwise hold the run bag as the last save left
  // it.
  GameManager::Entity().ApplyTempBagStats();
  Snapshots snapshots;
  for (const SaveData* saveData : SaveManager::All()) snapshots.push_back(saveData->Snapshot());
  std::ranges::sort(snapshots, {}, &SaveData::ClassName);
  return snapshots;
}

Routine WriteSaveToFile(std::shared_ptr<const SaveData> snapshot) {
  // The lambda has its own copy of the pointer, which keeps the snapshot alive while the worker
  // encodes it.
  std::string bytes = co_await OnWorker([snapshot] { return SaveManager::Encode(*snapshot); });
  co_await CloudClient::SavePlayerFile(std::string(snapshot->ClassName()), std::move(bytes));
}

}  // namespace

void createData::OnFirstFrame() {
  actionButton->OnClickListener.Subscribe(
      this, [this] { moveDataActionPanel::Entity().Open(*createStartSlot); });
  createStartYesButton->OnClickListener.Subscribe(this, &createData::CreateData);
  UpdateLeftCountText();
}

void createData::UpdateLeftCountText() {
  const int left = SaveManager::saveDataGeneral->moveDataCreateLeft;
  leftCountLocStrEvent->SetVariable("Value", left);
  // Runs at the start and after each use, so the button goes dead as soon as the count reaches
  // zero.
  actionButton->SetInteractable(left > 0);
}

void createData::CreateData() { moveDataActionPanel::Entity().Run(Upload()); }

Routine createData::Upload() {
  co_await CloudClient::SignIn();
  const std::string code = co_await FindFreeCode();
  co_await CloudClient::CallFunction("CombinePlayerIDAndRandomCode", {{"randomCode", code}});
  // Spent once the code is registered and before the files go out. A failure in an earlier step
  // costs nothing; with 3 uses left, one during the files leaves 2.
  --SaveManager::saveDataGeneral->moveDataCreateLeft;
  UpdateLeftCountText();

  // The files go out one after another, and the first failure ends the routine, so the code is not
  // shown for an incomplete upload.
  for (const auto& snapshot : TakeSnapshots()) co_await WriteSaveToFile(snapshot);
  randomCodeText->SetText(code);
  // Opened again if it was closed meanwhile: the code is of no use unless the player sees it.
  moveDataActionPanel::Entity().Reveal(*endCreateSlot);
}

}  // namespace game::MoveDataMenu
