#include <string_view>

#include "app/game_scene.hpp"
#include "debug/developer_scene.hpp"
#include "engine/host/window_host.hpp"

namespace {

void BuildDeveloperScene(engine::Node& root) {
  game::BuildGameScene(root);
  game::BuildDeveloperTools(root);
}

}  // namespace

/// The game with the developer tools, on saves of its own. `--stopped` leaves the game out.
int main(int argc, char** argv) {
  const bool stopped = argc > 1 && std::string_view(argv[1]) == "--stopped";
  return engine::RunInWindow(
      {.title = "Claydelver (developer)", .dataName = "claydelver-dev", .iconSprite = "app/icon"},
      stopped ? game::BuildStoppedScene : BuildDeveloperScene);
}
