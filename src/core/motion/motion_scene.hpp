#pragma once

#include "core/game.hpp"

namespace game {

class FadeCanvas;
class ScreenCover;

/// Both make an overlay canvas of their own, switched off at first.
FadeCanvas& BuildFadeCanvas(Node& parent, int sortingOrder);
ScreenCover& BuildScreenCover(Node& parent, int sortingOrder);

}  // namespace game
