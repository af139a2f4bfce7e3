#include "app/game_scene.hpp"

namespace game {

void BuildGameScene(Node& root) { root.AddChild("managers"); }

}  // namespace game
