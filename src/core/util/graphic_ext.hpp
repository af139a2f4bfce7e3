#pragma once

#include "core/game.hpp"

namespace engine {
class Sprite;
}

namespace game {

/// The alpha alone of any image, sprite or label is set with `Graphic::SetAlpha`.
class ImageExt {
 public:
  /// Shows the image with the sprite; a null sprite hides it and leaves the old one in place.
  static void SetSpriteOrDeactive(Image& image, const Sprite& sprite);
  static void ActivateAndSetSprite(Image& image, const Sprite& sprite);
};

class SpriteRendererExt {
 public:
  /// Sets red, green and blue and keeps the alpha.
  static void SetColorOnly(Graphic& graphic, Color color);
};

}  // namespace game
