/*
 * Keeps the selected language in run-local state, filled on first use by StartingLocale, and
 * stores each choice in the preferences.
 */
#include "engine/locale/locale.hpp"

#include <array>
#include <utility>

#include "engine/base/run.hpp"
#include "engine/locale/revision.hpp"
#include "engine/services/desktop.hpp"
#include "engine/storage/preferences.hpp"

namespace engine {
namespace {

constexpr std::array kLocales = {Locale::English(), Locale::Japanese()};
constexpr std::string_view kPreferenceKey = "selectedLocale";

// A stored code that kLocales lacks counts as no choice, so the system's language is tried next
// and English last.
Locale StartingLocale() {
  if (const auto chosen = Locale::Find(Preferences::GetString(kPreferenceKey))) return *chosen;
  return Locale::Find(Desktop::Current().language).value_or(Locale::English());
}

struct Selection {
  Locale locale = StartingLocale();
};

}  // namespace

std::span<const Locale> Locale::Available() { return kLocales; }

std::optional<Locale> Locale::Find(std::string_view code) {
  for (const Locale locale : kLocales) {
    if (locale.Code() == code) return locale;
  }
  return std::nullopt;
}

Locale Locale::Selected() { return RunLocal<Selection>().locale; }

void Locale::Select(Locale locale) {
  const Locale before = std::exchange(RunLocal<Selection>().locale, locale);
  // Saved even when the language stays the same, because the current one may have come from the
  // system and not yet be stored.
  Preferences::SetString(kPreferenceKey, locale.Code());
  Preferences::Save();
  if (locale == before) return;
  // Texts are stamped before the event, so handlers already see the new revision.
  MarkAllTextsChanged();
  changed.Raise(locale);
}

}  // namespace engine
