#include "engine/render/sprite_renderer.hpp"

#include "engine/render/painter.hpp"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : sprite_(std::move(sprite)) {
  raycastTarget = false;
  SetSortingOrder(sortingOrder);
}

SpriteRenderer& SpriteRenderer::SetSprite(Sprite sprite) {
  sprite_ = std::move(sprite);
  OnPlacementChanged();
  return *this;
}

SpriteRenderer& SpriteRenderer::SetSize(Vec2 size) { return SetMode(Mode::Stretched, size); }
SpriteRenderer& SpriteRenderer::SetTiled(Vec2 size) { return SetMode(Mode::Tiled, size); }
Vec2 SpriteRenderer::Size() const { return PixelRect().Size() / PixelsPerUnit(); }

void SpriteRenderer::Paint(Painter& painter) {
  if (Alpha() <= 0 || (!sprite_ && GetMaterial().GetKind() != Material::Kind::Blend)) return;
  switch (mode_) {
    case Mode::Native:
      return painter.Draw(sprite_, painter.Area(), GetColor());
    case Mode::Stretched:
      return painter.DrawSliced(sprite_, painter.Area(), GetColor());
    case Mode::Tiled:
      return painter.DrawTiled(sprite_, painter.Area(), GetColor());
  }
}

Rect SpriteRenderer::Area(float pixelsPerUnit) const {
  const Vec2 size = mode_ == Mode::Native ? sprite_.Size() : size_ * pixelsPerUnit;
  return {-size * sprite_.Pivot(), size * (1.f - sprite_.Pivot())};
}

SpriteRenderer& SpriteRenderer::SetMode(Mode mode, Vec2 size) {
  mode_ = mode;
  size_ = size;
  OnPlacementChanged();
  return *this;
}

}  // namespace engine
