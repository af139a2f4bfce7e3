#pragma once

#include "app/game_scene.hpp"
#include "support/scene_test.hpp"
