/*
 * Keeps a map of named numbers and strings in memory, backed by one JSON file. Each entry point
 * goes through LoadedStore, which reads the file on the first call after the data folder is set.
 * Setting and deleting only touch the map and mark it changed. Save turns the whole map into text
 * and replaces the file with it, or does nothing if no change is pending.
 */
#include "engine/storage/preferences.hpp"

#include <fmt/format.h>

#include <map>
#include <variant>

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/data_value.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json_writer.hpp"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences.json";
/// Far above what the game keeps there; a longer file is refused before it is read.
constexpr size_t kMaxFileBytes = size_t{1} << 20;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
  Values values;
  bool loaded = false;
  bool changed = false;
};

Values Read(const std::string& path) {
  Values values;
  if (!Files::Exists(path)) return values;
  for (const auto& [key, value] :
       DataValue::Parse(Files::Read(path, kMaxFileBytes), path).Members()) {
    values[key] = value.IsString() ? Value(value.String()) : Value(value.Int());
  }
  return values;
}

std::string ToText(const Values& values) {
  JsonWriter json;
  json.BeginObject();
  for (const auto& [key, value] : values) {
    json.Key(key);
    if (const int* number = std::get_if<int>(&value)) {
      json.Int(*number);
    } else {
      json.String(std::get<std::string>(value));
    }
  }
  return json.EndObject().Take();
}

Store& LoadedStore() {
  Store& store = RunLocal<Store>();
  if (store.loaded || !DataFolder::IsSet()) return store;
  // Set before the read, so a file that fails is reported once and not tried again at each call.
  // Read fills a map of its own, so a failure halfway leaves no part of the file in the store.
  store.loaded = true;
  try {
    store.values = Read(DataFolder::File(kFileName));
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("The preferences start afresh. {}", error.what()));
  }
  return store;
}

template <class T>
const T* Find(std::string_view key) {
  const Values& values = LoadedStore().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
  Store& store = LoadedStore();
  // The map gets a copy, so the value is still whole for the comparison and the move below. An
  // equal value spares a write; the number 1 and the string "1" are not equal, as a variant
  // compares the kind too.
  const auto [entry, added] = store.values.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  store.changed = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return LoadedStore().values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  Store& store = LoadedStore();
  if (store.values.erase(std::string(key)) > 0) store.changed = true;
}

void Preferences::Save() {
  Store& store = LoadedStore();
  if (!store.changed || !DataFolder::IsSet()) return;
  try {
    // The job holds its own copies of the paths and the text, so it needs nothing from the store.
    FileWriter::Run([folder = DataFolder::Path(), path = DataFolder::File(kFileName),
                     text = ToText(store.values)] {
      Files::CreateFolder(folder);  // The player may have removed it meanwhile.
      Files::Replace(path, text);
    });
    // Reached only if the write did not throw: after a FileError the changes stay pending, and the
    // next Save tries again.
    store.changed = false;
  } catch (const FileError& error) {
    Log::Warning(fmt::format("The preferences were not saved. {}", error.what()));
  }
}

}  // namespace engine
