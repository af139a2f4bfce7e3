/*
 * Draws one sprite at its own size, stretched or tiled. The setters do nothing when the value is
 * unchanged and otherwise report the change, through `OnPlacementChanged` where the covered area
 * may differ. `Area` turns mode, size and pivot into a rectangle in pixels, and `Paint` fills the
 * painter's area according to the mode.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/painter.hpp"

namespace engine {
namespace {

/// The two ends, and between them the middle as many whole times as fits best.
void DrawRibbon(Painter& painter, const Sprite& sprite, Color color) {
  const Rect area = painter.Area();
  const Slice ends = sprite.Borders();
  const float room = area.Size().x - ends.left - ends.right;
  // With no space left between the ends there is nothing to repeat, so the sprite is drawn as a
  // plain nine-slice.
  if (room <= 0) return painter.DrawSliced(sprite, area, color);

  const float width = sprite.Size().x;
  const float uvStart = ends.left / width;
  const float uvEnd = 1 - ends.right / width;
  float x = area.min.x;
  const auto draw = [&](float length, float from, float to) {
    painter.DrawPart(sprite, {{x, area.min.y}, {x + length, area.max.y}}, {{from, 0}, {to, 1}},
                     color);
    x += length;
  };
  // The copies are squeezed or stretched to fill the room exactly: a room of 80 with a middle 30
  // wide gives 80 / 30, rounded to 3 copies of about 26.7 each.
  const int count = std::max(1, RoundToInt(room / (width - ends.left - ends.right)));
  draw(ends.left, 0, uvStart);
  for (int i = 0; i < count; ++i) draw(room / count, uvStart, uvEnd);
  draw(ends.right, uvEnd, 1);
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : sprite_(std::move(sprite)) {
  raycastTarget = false;
  SetSortingOrder(sortingOrder);
}

SpriteRenderer& SpriteRenderer::SetSprite(Sprite sprite) {
  if (sprite == sprite_) return *this;
  sprite_ = std::move(sprite);
  OnPlacementChanged();
  return *this;
}

SpriteRenderer& SpriteRenderer::SetSize(Vec2 size) { return SetMode(Mode::Stretched, size); }
SpriteRenderer& SpriteRenderer::SetTiled(Vec2 size, Vec2 part) {
  // `SetMode` compares only mode and size, so a new `part` alone would go unnoticed without its
  // own report.
  if (part != part_) {
    part_ = part;
    Changed();
  }
  return SetMode(Mode::Tiled, size);
}
Vec2 SpriteRenderer::Size() const { return PixelRect().Size() / PixelsPerUnit(); }

void SpriteRenderer::Paint(Painter& painter) {
  // Without a sprite there is still something to paint when the material is of another kind than
  // `Blend`.
  if (Alpha() <= 0 || (!sprite_ && GetMaterial().GetKind() != Material::Kind::Blend)) return;
  switch (mode_) {
    case Mode::Native:
      return painter.Draw(sprite_, painter.Area(), GetColor());
    case Mode::Stretched:
      return painter.DrawSliced(sprite_, painter.Area(), GetColor());
    case Mode::Tiled:
      if (sprite_ && sprite_.Borders().left > 0) return DrawRibbon(painter, sprite_, GetColor());
      return painter.DrawTiled(sprite_, painter.Area(), GetColor(), 1, part_ * PixelsPerUnit());
  }
}

Rect SpriteRenderer::Area(float pixelsPerUnit) const {
  const Vec2 size = mode_ == Mode::Native ? sprite_.Size() : size_ * pixelsPerUnit;
  // Puts the pivot at the origin: 100 x 50 with pivot (0.5, 0) runs from (-50, 0) to (50, 50).
  return {-size * sprite_.Pivot(), size * (1.f - sprite_.Pivot())};
}

SpriteRenderer& SpriteRenderer::SetMode(Mode mode, Vec2 size) {
  if (mode == mode_ && size == size_) return *this;
  mode_ = mode;
  size_ = size;
  OnPlacementChanged();
  return *this;
}

}  // namespace engine
