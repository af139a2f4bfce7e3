#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// What `{name}` in a localised text stands for. Derive from it for a kind of your own.
class TextVariable {
 public:
  virtual ~TextVariable() = default;

  /// The text to put in. It may hold rich-text tags; its braces are never expanded.
  virtual std::string Resolve() const = 0;

  /// What `{name.key}` stands for. Only groups answer; null means that there is no such key.
  virtual std::shared_ptr<TextVariable> Member(std::string_view key) const;

  /// Has the labels that show this variable read it again.
  void NotifyChanged();

  /// Grows whenever the variable, or one inside it, changes.
  virtual uint64_t Revision() const { return revision_; }

 private:
  friend class GlobalVariables;

  uint64_t revision_ = 0;
  bool global_ = false;
};

/// A variable that holds one plain value. Labels follow `SetValue` by themselves.
template <class T>
class ValueVariable final : public TextVariable {
 public:
  explicit ValueVariable(T value = {}) : value_(std::move(value)) {}

  const T& Value() const { return value_; }

  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    NotifyChanged();
  }

  std::string Resolve() const override;

 private:
  T value_;
};

using IntVariable = ValueVariable<int32_t>;
/// Written in its shortest form: 12, 1.5.
using DecimalVariable = ValueVariable<float>;
using StringVariable = ValueVariable<std::string>;

extern template class ValueVariable<int32_t>;
extern template class ValueVariable<float>;
extern template class ValueVariable<std::string>;

/// A family of variables that a text picks from by key, as in `{stat.MoveSpeed}`.
class VariableGroup : public TextVariable {
 public:
  std::string Resolve() const override { return {}; }
  std::shared_ptr<TextVariable> Member(std::string_view key) const override = 0;
};

/// Variables and groups that every text may name. A string's own variable of the same name wins.
class GlobalVariables {
 public:
  /// Holds until the run ends; a second one of the same name replaces the first.
  static void Register(std::string name, std::shared_ptr<TextVariable> variable);
  static std::shared_ptr<TextVariable> Find(std::string_view name);
};

}  // namespace engine
