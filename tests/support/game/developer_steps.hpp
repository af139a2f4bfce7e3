#pragma once

#include <string>

#include "support/driver.hpp"

namespace game {

// For a scene that holds the developer panel. Each opens the panel if need be.

void OpenTool(engine::Driver& driver, const std::string& group, const std::string& tool);
/// Presses one button of the tool that is open.
void PressToolButton(engine::Driver& driver, const std::string& button);
/// Leaves the panel closed.
void SwitchToolOn(engine::Driver& driver, const std::string& group, const std::string& tool);

}  // namespace game
