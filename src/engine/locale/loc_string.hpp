#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/locale.hpp"
#include "engine/locale/text_variable.hpp"

namespace engine {

class LocString;

/// Whatever a variable can be made from: a number, a text, a nested string or a variable object.
class VariableValue {
 public:
  VariableValue(int32_t value);
  VariableValue(float value);
  VariableValue(const char* value);
  VariableValue(std::string value);
  VariableValue(LocString nested);
  template <std::derived_from<TextVariable> T>
  VariableValue(std::shared_ptr<T> object) : variable(std::move(object)) {}

  std::shared_ptr<TextVariable> variable;
};

/// Names a text of a string table and carries the variables that fill it in:
///
///     LocString("Shop", "Owned").With("Count", 3).With("Name", ore.GetLocString_Name())
///
/// A text writes `{Count}` for a variable, `{group.key}` for a member of a group,
/// `{Count:key|keys}` for a word that depends on whether the value is 1, and `{{`, `}}` for
/// braces. Copies share their variable objects; setting one on a copy leaves the others alone.
class LocString {
 public:
  /// The empty reference, which resolves to no text.
  LocString() = default;
  explicit LocString(std::string table, std::string key);

  const std::string& Table() const { return table_; }
  const std::string& Key() const { return key_; }
  bool IsEmpty() const { return key_.empty(); }

  /// Whether the tables hold the entry.
  bool Exists() const;

  /// Points at another entry and keeps the variables.
  LocString& SetEntry(std::string table, std::string key);

  /// Adds the variable, or replaces the variable object of that name.
  LocString& Set(std::string_view name, VariableValue value);

  /// A copy with the variable set.
  [[nodiscard]] LocString With(std::string_view name, VariableValue value) const;

  /// A copy that resolves in `locale` whatever language is selected.
  [[nodiscard]] LocString In(Locale locale) const;

  /// The variable of that name, or null when there is none or it is of another kind.
  template <class T = TextVariable>
  std::shared_ptr<T> Variable(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(Find(name));
  }

  /// The finished text. A missing entry is logged as an error and gives "Table/Key".
  std::string Resolve() const;

  /// Grows whenever `Resolve` may give another text than before.
  uint64_t Revision() const;

 private:
  struct NamedVariable {
    std::string name;
    std::shared_ptr<TextVariable> variable;
  };

  std::shared_ptr<TextVariable> Find(std::string_view name) const;

  std::string table_;
  std::string key_;
  std::vector<NamedVariable> variables_;
  std::optional<Locale> localeOverride_;
  uint64_t revision_ = 0;
};

/// A localised string used as a variable of another.
class NestedVariable final : public TextVariable {
 public:
  explicit NestedVariable(LocString value = {}) : value_(std::move(value)) {}

  const LocString& Value() const { return value_; }
  void SetValue(LocString value);

  std::string Resolve() const override { return value_.Resolve(); }
  uint64_t Revision() const override;

 private:
  LocString value_;
};

/// The text of an entry without variables, in the selected language.
std::string Localize(std::string table, std::string key);

}  // namespace engine
