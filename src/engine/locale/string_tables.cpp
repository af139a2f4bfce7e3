/*
 * Reads string tables from JSON files on first use and caches them for the run by language and
 * table name. Define writes into the same cache, so a defined table is found before its files are
 * looked at.
 */
#include "engine/locale/string_tables.hpp"

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/locale/revision.hpp"
#include "engine/storage/assets.hpp"
#include "engine/storage/data_value.hpp"

namespace engine {
namespace {

// The outer keys are views of the literals inside Locale, which outlive the map.
struct LoadedTables {
  std::map<std::string_view, std::map<std::string, StringTable, std::less<>>> byLanguage;
};

std::string FolderOf(Locale locale) { return fmt::format("strings/{}", locale.Code()); }

// Cuts at the first dot: "Shop.ore.json" and "Shop.json" both give "Shop".
std::string TableOfFile(const std::string& file) { return file.substr(0, file.find('.')); }

StringTable LoadTable(Locale locale, std::string_view name) {
  StringTable table;
  const std::string folder = FolderOf(locale);
  for (const std::string& file : Assets::List(folder, ".json")) {
    if (TableOfFile(file) != name) continue;
    for (const auto& [key, text] : DataValue::Load(folder + "/" + file).Members()) {
      // emplace keeps the text already there, so the file listed first wins.
      if (table.emplace(key, text.String()).second) continue;
      Log::Warning(fmt::format("{}/{}: another file already defines \"{}\"", folder, file, key));
    }
  }
  return table;
}

}  // namespace

const StringTable& StringTables::Get(Locale locale, std::string_view table) {
  auto& tables = RunLocal<LoadedTables>().byLanguage[locale.Code()];
  if (const auto found = tables.find(table); found != tables.end()) return found->second;
  // The table is loaded before anything is inserted, so a load that throws leaves no entry and the
  // next call tries again.
  return tables.emplace(table, LoadTable(locale, table)).first->second;
}

std::vector<std::string> StringTables::Names(Locale locale) {
  std::vector<std::string> names;
  for (const std::string& file : Assets::List(FolderOf(locale), ".json")) {
    if (names.empty() || names.back() != TableOfFile(file)) names.push_back(TableOfFile(file));
  }
  return names;
}

void StringTables::Define(Locale locale, std::string table, StringTable texts) {
  RunLocal<LoadedTables>().byLanguage[locale.Code()][std::move(table)] = std::move(texts);
  MarkAllTextsChanged();
}

}  // namespace engine
