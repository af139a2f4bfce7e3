/*
 * Starts the game by handing its window options and scene builder to the host.
 */
#include "app/game_scene.hpp"
#include "engine/host/window_host.hpp"

int main() { return engine::RunInWindow(game::kGameWindow, game::BuildGameScene); }
