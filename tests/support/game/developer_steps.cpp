/*
 * Works the developer panel by tapping its buttons by name, from opening a group and tool to
 * switching the tool on.
 */
#include "support/game/developer_steps.hpp"

namespace game {

void PressToolButton(engine::Driver& driver, const std::string& button) {
  driver.Tap("dev_panel/" + button);
  driver.Step(2);
}

void OpenTool(engine::Driver& driver, const std::string& group, const std::string& tool) {
  driver.Step();
  // The "DEV" button is pressed only if present, so an open panel stays open.
  if (driver.Count("dev_panel/DEV") > 0) PressToolButton(driver, "DEV");
  PressToolButton(driver, group);
  PressToolButton(driver, tool);
}

void SwitchToolOn(engine::Driver& driver, const std::string& group, const std::string& tool) {
  OpenTool(driver, group, tool);
  PressToolButton(driver, "Switch on");
  PressToolButton(driver, "Close");
}

}  // namespace game
