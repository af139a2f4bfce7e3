/*
 * Sends the save classes as one HTTP form and, at the receiving end, turns such texts back into
 * encrypted files. Both directions walk the list from InFormOrder and use ClassName, as the form
 * field in one and the file name in the other. The window moves from its start node to the busy
 * one and ends on the complete or the error node.
 */
#include "state/transfer/send_save_data.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "core/buttons/long_press_button.hpp"
#include "engine/base/log.hpp"
#include "engine/services/http.hpp"
#include "engine/services/url.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/text_input.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/save_data_converter.hpp"
#include "state/save/save_manager.hpp"
#include "state/transfer/cloud_client.hpp"

namespace game::SendSaveData {
namespace {

constexpr size_t kLongestMessage = 200;

// The number of entries must match kClassCount: a missing one would leave a null pointer at the
// end, which both loops dereference.
std::array<const SaveData*, SaveManager::kClassCount> InFormOrder() {
  using Saves = SaveManager;
  return {&*Saves::saveDataSetting,         &*Saves::saveDataGeneral,
          &*Saves::saveDataStatistics,      &*Saves::saveDataBag,
          &*Saves::saveDataBagGimloCase,    &*Saves::saveDataGroundBlock,
          &*Saves::saveDataGroundOther,     &*Saves::saveDataRuin,
          &*Saves::saveDataGroundBlockRuin, &*Saves::saveDataGroundOtherRuin};
}

std::string GetSendData(const SaveData& data) {
  // Convert takes this layer of escaping off again with Url::Unescape, so the two must change
  // together.
  return Url::Escape(SaveDataConverter::FromClassToStr(data));
}

}  // namespace

void sendSaveDataWindow::OnFirstFrame() {
  // Started as a routine of the window and not as a task, which is why Close can abandon it.
  actionButton->OnLongPressListener.Subscribe(this, [this] { StartRoutine(SendData()); });
}

void sendSaveDataWindow::Open() {
  Show(*startOb);
  GetNode().SetActive(true);
}

void sendSaveDataWindow::OpenError(const std::string& str) {
  // Counts bytes: a reply of 5000 is cut to its first 200, and a shorter one is shown whole.
  errorText->SetText(str.substr(0, kLongestMessage));
  Show(*errorOb);
}

Routine sendSaveDataWindow::SendData() {
  Show(*whileActionOb);
  if (passField->Text().empty()) co_return OpenError("noCode");

  HttpRequest::Pairs form{{"password", passField->Text()}};
  // Every text is made before the co_await, so the game cannot change a save between one field and
  // the next.
  for (const SaveData* data : InFormOrder())
    form.emplace_back(data->ClassName(), GetSendData(*data));
  try {
    const std::string reply = co_await Http::PostForm(CloudClient::FormAddress(), form);
    // An empty reply means success; anything else is shown as the error message.
    reply.empty() ? Show(*completeOb) : OpenError(reply);
  } catch (const HttpError& error) {
    OpenError(std::string(error.KindName()));
  }
}

void sendSaveDataWindow::Show(const Node& state) {
  for (const auto& each : {startOb, whileActionOb, errorOb, completeOb}) {
    each->SetActive(each == &state);
  }
}

void ConvertSendDataToBytes::Convert(const std::string& userID) {
  // Turns away an empty id, one that starts with a dot, such as "..", and one with a slash,
  // backslash or null byte, so that the id names a direct child of the data folder. The length 3
  // is spelled out because a view made from the literal alone would end before its null byte.
  if (userID.empty() || userID.front() == '.' ||
      userID.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
    throw std::invalid_argument("A user id must be a plain folder name");
  }
  Log::Info("StartConvert");
  const std::string basePath = DataFolder::File(userID);
  const std::string newDataPath = basePath + "/newData";
  Files::CreateFolder(newDataPath);
  CryptoManager::InitSet();
  // The files are converted one by one, so those written before a failure stay in the new folder.
  for (const SaveData* data : InFormOrder()) {
    const std::string sent = Files::Read(fmt::format("{}/{}.json", basePath, data->ClassName()));
    Files::Replace(fmt::format("{}/{}", newDataPath, data->ClassName()),
                   CryptoManager::Encrypt(Url::Unescape(sent)));
  }
  Log::Info("EndConvert");
}

}  // namespace game::SendSaveData
