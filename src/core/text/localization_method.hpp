#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

class LocalizationMethod {
 public:
  enum class LocaleName { English, Japanese };
  using Arguments = std::initializer_list<std::pair<std::string_view, VariableValue>>;

  static std::string_view GetLocaleCode(LocaleName localeName);
  static Locale GetLocale(LocaleName localeName);

  /// The text that says nothing, for labels and variables that must be given one.
  static LocString GetLocStr_Empty() { return LocString("Common", "NoText"); }
  static std::string GetEmptyStr() { return GetLocStr_Empty().Resolve(); }

  /// Makes the label show an entry from now on, following the language and the variables.
  static Label& AddLocStringBinder(Label& targetText, std::string tableName, std::string entryName,
                                   Arguments args = {});
};

class LocStringExt {
 public:
  static void SetToLocEvent(LocString locString, Label& label);
};

/// Rich text that reports `id` when it is tapped.
std::string LinkText(int id, std::string_view text);

}  // namespace game
