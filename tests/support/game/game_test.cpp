#include "support/game/game_test.hpp"
