#include "app/game_scene.hpp"
#include "engine/host/window_host.hpp"

int main() {
  return engine::RunInWindow(
      {.title = "Claydelver", .dataName = "claydelver", .iconSprite = "app/icon"},
      game::BuildGameScene);
}
