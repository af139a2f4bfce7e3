/*
 * Resolves a table and key to text in the language in force, filling in named variables. A
 * string's own language is put in force for the length of the lookup and formatting, so that
 * strings resolved within it follow. Changes stamp a new revision, and `Revision` gathers the
 * latest of all that the text is made from.
 */
#include "engine/locale/loc_string.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/locale/revision.hpp"
#include "engine/locale/string_tables.hpp"
#include "engine/locale/text_format.hpp"

namespace engine {
namespace {

/// While one lives, every string without a language of its own resolves in its language. That is
/// how an override reaches nested strings and the texts that custom variables look up.
class LocaleScope {
 public:
  // Without a language of its own a scope changes nothing: a plain string nested in a French one
  // stays French. Scopes must end in the reverse of the order they began, as each puts back what
  // it found.
  explicit LocaleScope(std::optional<Locale> own) : outer_(RunLocal<Override>().locale) {
    if (own) RunLocal<Override>().locale = own;
  }
  ~LocaleScope() { RunLocal<Override>().locale = outer_; }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

  Locale Current() const { return RunLocal<Override>().locale.value_or(Locale::Selected()); }

 private:
  struct Override {
    std::optional<Locale> locale;
  };

  std::optional<Locale> outer_;
};

}  // namespace

VariableValue::VariableValue(int32_t value) : variable(std::make_shared<IntVariable>(value)) {}
VariableValue::VariableValue(float value) : variable(std::make_shared<DecimalVariable>(value)) {}
// Lets a literal be passed straight to `Set`: C++ allows just one user-defined conversion in an
// implicit chain, and going by way of `std::string` would take two. The pointer must not be null.
VariableValue::VariableValue(const char* value) : VariableValue(std::string(value)) {}
VariableValue::VariableValue(std::string value)
    : variable(std::make_shared<StringVariable>(std::move(value))) {}
VariableValue::VariableValue(LocString nested)
    : variable(std::make_shared<NestedVariable>(std::move(nested))) {}

LocString::LocString(std::string table, std::string key) {
  SetEntry(std::move(table), std::move(key));
}

bool LocString::Exists() const {
  // The temporary scope lasts to the end of the full expression, so it still holds during the
  // lookup.
  return StringTables::Get(LocaleScope(localeOverride_).Current(), table_).contains(key_);
}

LocString& LocString::SetEntry(std::string table, std::string key) {
  table_ = std::move(table);
  key_ = std::move(key);
  revision_ = NextTextRevision();
  return *this;
}

LocString& LocString::Set(std::string_view name, VariableValue value) {
  // Dropping the old entry first keeps names unique, and a value with a null variable thereby just
  // removes the name.
  std::erase_if(variables_, [&](const NamedVariable& old) { return old.name == name; });
  if (value.variable) variables_.push_back({std::string(name), std::move(value.variable)});
  revision_ = NextTextRevision();
  return *this;
}

LocString LocString::With(std::string_view name, VariableValue value) const {
  // The copy shares its variable objects with this string, but setting a name replaces only the
  // copy's entry.
  LocString copy = *this;
  copy.Set(name, std::move(value));
  return copy;
}

LocString LocString::In(Locale locale) const {
  LocString copy = *this;
  copy.localeOverride_ = locale;
  copy.revision_ = NextTextRevision();
  return copy;
}

std::string LocString::Resolve() const {
  if (IsEmpty()) return {};
  // Must outlive `FormatText`, during which variables are looked up.
  const LocaleScope scope(localeOverride_);
  const StringTable& table = StringTables::Get(scope.Current(), table_);
  const auto entry = table.find(key_);
  if (entry == table.end()) {
    Log::Error(fmt::format("The table strings/{}/{} has no text \"{}\"", scope.Current().Code(),
                           table_, key_));
    // A missing text shows as its place, such as "menu/title", rather than as nothing.
    return table_ + "/" + key_;
  }
  return FormatText(entry->second, [this](std::string_view name) {
    // The string's own variable hides a global one of the same name.
    const std::shared_ptr<TextVariable> own = Find(name);
    return own ? own : GlobalVariables::Find(name);
  });
}

uint64_t LocString::Revision() const {
  // With 5 here, 3 shared and a variable at 9, the result is 9.
  uint64_t latest = std::max(revision_, SharedTextRevision());
  for (const NamedVariable& named : variables_) {
    latest = std::max(latest, named.variable->Revision());
  }
  return latest;
}

std::shared_ptr<TextVariable> LocString::Find(std::string_view name) const {
  const auto found = std::ranges::find(variables_, name, &NamedVariable::name);
  return found != variables_.end() ? found->variable : nullptr;
}

void NestedVariable::SetValue(LocString value) {
  value_ = std::move(value);
  NotifyChanged();
}

uint64_t NestedVariable::Revision() const {
  // The nested string may have newer variables although `SetValue` was not called, so its own
  // revision counts too.
  return std::max(TextVariable::Revision(), value_.Revision());
}

std::string Localize(std::string table, std::string key) {
  return LocString(std::move(table), std::move(key)).Resolve();
}

}  // namespace engine
