/*
 * Turns a tool's values into editable text and back. `Setting` stores two closures over a
 * reference to the value, so the panel reads and writes the tool's own variable; `Spell` and
 * `Assign` choose the format by type at compile time. A text that does not parse leaves the value
 * as it was.
 */
#include "debug/panel/tool_controls.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sstream>

#include "debug/number_text.hpp"

namespace game {
namespace {

using Flags = std::array<bool, 3>;

// One bad item rejects the whole list: "1,,2" gives nothing, while an empty text gives an empty
// list.
template <class Number>
std::optional<std::vector<Number>> ParseList(const std::string& text) {
  std::vector<Number> numbers;
  std::istringstream items(text);
  for (std::string item; std::getline(items, item, ',');) {
    const std::optional<Number> number = ParseNumber<Number>(item);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

template <class Value>
concept Pair = requires(Value value) { value.y; };

template <class Value>
std::string Spell(const Value& value) {
  if constexpr (Pair<Value>) {
    return fmt::format("{}, {}", value.x, value.y);
  } else if constexpr (std::same_as<Value, std::vector<int>> || std::same_as<Value, Flags>) {
    // `:d` spells flags as numbers, such as "1, 0, 1", which `Assign` can parse again.
    return fmt::format("{:d}", fmt::join(value, ", "));
  } else {
    return fmt::format("{}", value);
  }
}

template <class Value>
void Assign(Value& value, const std::string& text) {
  if constexpr (std::same_as<Value, std::string>) {
    value = text;
  } else if constexpr (std::same_as<Value, Flags>) {
    const auto numbers = ParseList<int>(text);
    // The count must match, as the copy would otherwise overrun the array or leave flags unset; a
    // number other than 0 sets its flag.
    if (numbers && numbers->size() == value.size()) std::ranges::copy(*numbers, value.begin());
  } else if constexpr (Pair<Value>) {
    const auto numbers = ParseList<typename Value::value_type>(text);
    if (numbers && numbers->size() == 2) value = {numbers->front(), numbers->back()};
  } else if constexpr (std::same_as<Value, std::vector<int>>) {
    value = ParseList<int>(text).value_or(value);
  } else {
    value = ParseNumber<Value>(text).value_or(value);
  }
}

}  // namespace

ToolControls& ToolControls::Button(std::string name, Action call) {
  buttons.push_back({std::move(name), std::move(call)});
  return *this;
}

template <class Value>
ToolControls& ToolControls::Setting(std::string name, Value& value) {
  settings.push_back({std::move(name), [&value] { return Spell(value); },
                      [&value](const std::string& text) { Assign(value, text); }});
  return *this;
}

// The template's body is visible in this file alone, so a setting of a further type needs its own
// line here to link.
template ToolControls& ToolControls::Setting(std::string, std::string&);
template ToolControls& ToolControls::Setting(std::string, Flags&);
template ToolControls& ToolControls::Setting(std::string, int&);
template ToolControls& ToolControls::Setting(std::string, float&);
template ToolControls& ToolControls::Setting(std::string, Cell&);
template ToolControls& ToolControls::Setting(std::string, Vec2&);
template ToolControls& ToolControls::Setting(std::string, std::vector<int>&);

}  // namespace game
