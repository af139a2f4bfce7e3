#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game.hpp"

namespace game {

/// A button of the developer panel, which calls the tool's method of that name.
struct MethodButtonAttribute {
  std::string MethodName;
  Action call;
};

/// A value of a tool, as a text that the panel lets one edit. A text that spells no such value is
/// ignored.
struct ToolSetting {
  std::string name;
  std::function<std::string()> read;
  std::function<void(const std::string&)> write;
};

/// What the panel offers of one tool. Whatever is named here must outlive these controls.
struct ToolControls {
  std::vector<ToolSetting> settings;
  std::vector<MethodButtonAttribute> buttons;

  ToolControls& Button(std::string name, Action call);
  template <class Tool, class Method>
  ToolControls& Button(std::string name, Tool& tool, Method method) {
    return Button(std::move(name), [&tool, method] { (tool.*method)(); });
  }

  /// For a string, int, float, `Cell`, `Vec2`, list of ints or three flags; commas part the
  /// numbers.
  template <class Value>
  ToolControls& Setting(std::string name, Value& value);
};

}  // namespace game
