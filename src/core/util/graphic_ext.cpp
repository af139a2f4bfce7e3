/*
 * Switches an image's sprite together with its node's active state, and recolours a graphic with
 * the alpha that it already has.
 */
#include "core/util/graphic_ext.hpp"

#include "engine/render/image.hpp"

namespace game {

void ImageExt::SetSpriteOrDeactive(Image& image, const Sprite& sprite) {
  if (sprite) image.SetSprite(sprite);
  image.GetNode().SetActive(static_cast<bool>(sprite));
}

void ImageExt::ActivateAndSetSprite(Image& image, const Sprite& sprite) {
  image.SetSprite(sprite);
  image.GetNode().SetActive(true);
}

void SpriteRendererExt::SetColorOnly(Graphic& graphic, Color color) {
  graphic.SetColor(color.WithAlpha(graphic.Alpha()));
}

}  // namespace game
