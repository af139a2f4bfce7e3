/*
 * Holds lists of sprites that are looked up by index or by name. The named sheets are read from
 * one asset file when Named or FindAnywhere first needs them, and are then shared through
 * RunLocal. Named hands out a copy, so adding to it leaves the shared sheet as it was.
 */
#include "engine/text/icon_sheet.hpp"

#include <algorithm>
#include <map>

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/storage/data_value.hpp"

namespace engine {
namespace {

/// Each sheet is a list of `[name, sprite]` pairs, in index order.
struct NamedSheets {
  NamedSheets() {
    for (const auto& [name, icons] : DataValue::Load("text/icons.json").Members()) {
      IconSheet& sheet = byName[name];
      for (const DataValue& icon : icons.Items()) {
        sheet.Add(Sprite::Load(icon[1].String()), icon[0].String());
      }
    }
  }

  std::map<std::string, IconSheet, std::less<>> byName;
};

}  // namespace

IconSheet::IconSheet(std::initializer_list<std::string_view> spriteNames) {
  for (const std::string_view name : spriteNames) Add(Sprite::Load(name));
}

IconSheet IconSheet::Named(std::string_view name) {
  const auto& sheets = RunLocal<NamedSheets>().byName;
  if (const auto found = sheets.find(name); found != sheets.end()) return found->second;
  Log::Error("There is no icon sheet named \"" + std::string(name) + "\"");
  return {};
}

Sprite IconSheet::FindAnywhere(std::string_view name) {
  // Sheets are searched in the order of their names, not of the file, so an icon name found in
  // both "a" and "b" comes from "a".
  for (const auto& [sheetName, sheet] : RunLocal<NamedSheets>().byName) {
    if (const Sprite sprite = sheet.Find(name)) return sprite;
  }
  return Sprite::Exists(name) ? Sprite::Load(name) : Sprite();
}

IconSheet& IconSheet::Add(Sprite sprite, std::string name) {
  icons_.push_back({std::move(sprite), std::move(name)});
  return *this;
}

Sprite IconSheet::At(int index) const {
  return index >= 0 && index < std::ssize(icons_) ? icons_[index].sprite : Sprite();
}

Sprite IconSheet::Find(std::string_view name) const {
  const auto found = std::ranges::find(icons_, name, &Icon::name);
  // Icons added without a name store an empty one, so an empty search must be refused or it would
  // find the first of those.
  return found != icons_.end() && !name.empty() ? found->sprite : Sprite();
}

}  // namespace engine
