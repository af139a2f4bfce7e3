#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/render/sprite.hpp"

namespace game {

struct Haul;

struct ResultPopUp {
  Sprite sprite;
  float scale = 1;
};

/// The pictures that show a haul: ruin coins, then boxes, then ores. With `oneForEachKind` a kind
/// gets one picture, which is the larger the more there are of it.
std::vector<ResultPopUp> PlanResultPopUps(const Haul& haul, bool oneForEachKind);

}  // namespace game
