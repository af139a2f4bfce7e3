#pragma once

#include <algorithm>

#include "debug/developer_scene.hpp"
#include "engine/scene/scene.hpp"
#include "support/game/developer_steps.hpp"
#include "support/game/game_test.hpp"

namespace game {

/// Plays the game with the developer tools, and keeps what they log.
class DeveloperTest : public GameTest {
 protected:
  void StartWithTools(const Action& editSaves = {}) {
    StartPastTutorials(editSaves);
    Instantiate(BuildDeveloperTools, Scene::Root());
    Log::Written.Subscribe([this](const LogEntry& entry) { lines.push_back(entry.message); });
    Step();
  }

  /// Presses one button of a tool and closes the panel.
  void Run(const std::string& group, const std::string& tool, const std::string& button) {
    OpenTool(*this, group, tool);
    PressToolButton(*this, button);
    PressToolButton(*this, "Close");
  }

  bool Logged(const std::string& line) const { return std::ranges::count(lines, line) > 0; }

  std::vector<std::string> lines;
};

}  // namespace game
