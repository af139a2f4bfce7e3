/*
 * Tries out the storage services one at a time: copying a file, a nested record through JSON,
 * decoding a save, decrypting to text and looking up a cloud code. The components hold little
 * state of their own, and what they find goes to the log or into a file in the data folder.
 */
#include "debug/harnesses/file_harnesses.hpp"

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/data_value.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json_writer.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/save_manager.hpp"
#include "state/transfer/cloud_client.hpp"

namespace game {
namespace {

std::string ToJson(const jsonTest::SaveClass& record) {
  JsonWriter json;
  json.BeginObject().Key("subClass").BeginObject();
  // A missing record is written as `{"subClass":{"test":0}}`, so the JSON no longer shows that it
  // was missing.
  json.Key("test").Int(record.subClass.value_or(jsonTest::SubClass{}).test);
  return json.EndObject().EndObject().Take();
}

jsonTest::SaveClass FromJson(std::string_view text) {
  // Fills the record every time, so what comes back is never empty.
  return {jsonTest::SubClass{DataValue::Parse(text, "jsonTest")["subClass"]["test"].Int()}};
}

const char* Describe(const std::optional<jsonTest::SubClass>& record) {
  return record ? "SubClass" : "Null";
}

// Takes the code by value: the routine keeps its own copy while it waits, even if the static one
// is changed.
Routine ReadCloudItem(std::string code) {
  co_await CloudClient::SignIn();
  const CloudClient::Texts items = co_await CloudClient::LoadItems(code);
  Log::Info(items.contains("code") ? "The code is in use" : "Nothing is stored under the code");
}

}  // namespace

std::string saveTest::path() { return DataFolder::File("testSaveData"); }
std::string saveTest::pathSub() { return DataFolder::File("testSaveDataSub"); }

void saveTest::OnFirstFrame() {
  CryptoManager::InitSet();
  Files::Copy(path(), pathSub());
}

void jsonTest::OnFirstFrame() {
  // The 123 is dropped by the reset, so the first line logged is "Null". After the round trip the
  // record is there again, which logs "SubClass" and then 0.
  SaveClass record{SubClass{123}};
  record.subClass.reset();
  Log::Info(Describe(record.subClass));
  const SaveClass copy = FromJson(ToJson(record));
  Log::Info(Describe(copy.subClass));
  Log::Info(std::to_string(copy.subClass.value().test));
}

void decryptorDebug::OnFirstFrame() {
  try {
    SaveDataSetting setting;
    SaveManager::Decode(CryptoManager::Encrypt(""), setting);
    // Reached only if the decoder accepts the text. A `DataError` is an expected outcome here and
    // is logged with its reason.
    Log::Info(std::string(setting.ClassName()));
  } catch (const DataError& refusal) {
    Log::Info(fmt::format("Null ({})", refusal.what()));
  }
}

void debugByteToJson::Create() {
  CryptoManager::InitSet();
  const std::string text = CryptoManager::Decrypt(Files::Read(DataFolder::File(textAsset)));
  // The name comes from the bag and not from `textAsset`, so decrypting another file replaces the
  // same output.
  Files::Replace(DataFolder::File(fmt::format("jsonFile_{}.json", SaveDataBag::kName)), text);
}

void cloudReadTest::OnFirstFrame() {
  // With no code set, the cloud is not contacted at all.
  if (code->empty()) return Log::Info("Set the code first");
  StartTask(ReadCloudItem(*code));
}

}  // namespace game
