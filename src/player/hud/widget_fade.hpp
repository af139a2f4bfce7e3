#pragma once

#include "core/game.hpp"
#include "engine/render/canvas.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// Fades one widget in or out while the rest of the HUD stays.
inline Tween FadeWidget(CanvasGroup& group, bool lookable) {
  constexpr float kAlphaPerSecond = 4;
  return FadeTo(group, lookable ? 1 : 0, kAlphaPerSecond).BySpeed();
}

}  // namespace game
