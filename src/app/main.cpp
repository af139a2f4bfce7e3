#include "app/game_scene.hpp"
#include "engine/scene/scene.hpp"

int main() {
  engine::Instantiate(game::BuildGameScene, engine::Scene::Root());
  engine::Scene::Shutdown();
}
