/*
 * Maps the language enum to locales and gives labels texts that are looked up by table and entry.
 */
#include "core/text/localization_method.hpp"

#include <fmt/format.h>

#include "engine/text/label.hpp"

namespace game {

std::string_view LocalizationMethod::GetLocaleCode(LocaleName localeName) {
  switch (localeName) {
    case LocaleName::English:
      return Locale::English().Code();
    case LocaleName::Japanese:
      return Locale::Japanese().Code();
  }
  return {};
}

Locale LocalizationMethod::GetLocale(LocaleName localeName) {
  // A code that Find does not know falls back to English, so the caller gets a locale in every
  // case.
  return Locale::Find(GetLocaleCode(localeName)).value_or(Locale::English());
}

Label& LocalizationMethod::AddLocStringBinder(Label& targetText, std::string tableName,
                                              std::string entryName, Arguments args) {
  LocString text(std::move(tableName), std::move(entryName));
  // The arguments must be set before the next statement moves the text into the label.
  for (const auto& [name, value] : args) text.Set(name, value);
  return targetText.SetText(std::move(text));
}

void LocStringExt::SetToLocEvent(LocString locString, Label& label) {
  label.SetText(std::move(locString));
}

std::string LinkText(int id, std::string_view text) {
  // The text goes in as it stands, so rich text inside the link keeps working.
  return fmt::format(R"(<link="{}">{}</link>)", id, text);
}

}  // namespace game
