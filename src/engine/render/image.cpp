/*
 * Draws a sprite into its node's rectangle, whole or partly filled. Paint first settles the
 * rectangle, then applies the fill, and last picks tiled, plain or sliced drawing. A clockwise
 * fill builds its own quads and returns early, so tiling and slicing do not apply to it.
 */
#include "engine/render/image.hpp"

#include "engine/render/painter.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

/// The part of the unit square that a straight fill covers.
Rect FilledPart(FillFrom from, float amount) {
  switch (from) {
    case FillFrom::Right:
      return {{1 - amount, 0}, {1, 1}};
    case FillFrom::Bottom:
      return {{0, 0}, {1, amount}};
    case FillFrom::Top:
      return {{0, 1 - amount}, {1, 1}};
    default:
      return {{0, 0}, {amount, 1}};
  }
}

// Each quad covers up to a quarter turn from the top: the middle, the start, a point 45 degrees on
// and the end. At 108 degrees the second quad starts at 90 and its last two points meet at 108,
// leaving a triangle.
void DrawSweep(Painter& painter, const Sprite& sprite, Rect rect, Color color, float degrees) {
  const auto vertex = [&](Vec2 uv) { return Vertex{rect.min + rect.Size() * uv, uv, color}; };
  const auto edge = [&](float angle) {
    const Vec2 ray = Rotated({0, 1}, -angle);
    // Dividing by the longer side puts the point on the square's border: 45 degrees gives the
    // corner (1, 1).
    return vertex(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  const Vertex middle = vertex({0.5f, 0.5f});
  for (int start = 0; start < degrees; start += 90) {
    painter.DrawQuad(sprite, {middle, edge(start), edge(std::min(start + 45.f, degrees)),
                              edge(std::min(start + 90.f, degrees))});
  }
}

}  // namespace

Image::Image(Sprite sprite, Color color) : sprite_(std::move(sprite)) { SetColor(color); }

Image& Image::SetSprite(Sprite sprite) {
  if (sprite_ != sprite) Changed();
  sprite_ = std::move(sprite);
  return *this;
}

Image& Image::SetKeepAspect(bool keep) {
  if (keepAspect_ != keep) Changed();
  keepAspect_ = keep;
  return *this;
}

Image& Image::SetTiled(bool tiled) {
  if (tiled_ != tiled) Changed();
  tiled_ = tiled;
  return *this;
}

Image& Image::SetPatternScale(float scale) {
  if (patternScale_ != scale) Changed();
  patternScale_ = scale;
  return *this;
}

Image& Image::SetNativeSize() {
  // A sprite 256 pixels wide becomes 2 units in the world and 256 under a canvas.
  GetNode().SetSize(sprite_.Size() / PixelsPerUnit());
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  if (fillAmount_ != Clamp01(amount)) Changed();
  fillAmount_ = Clamp01(amount);
  return *this;
}

Image& Image::SetFillFrom(FillFrom from) {
  if (fillFrom_ != from) Changed();
  fillFrom_ = from;
  return *this;
}

void Image::Paint(Painter& painter) {
  Rect rect = painter.Area();
  if (rect.IsEmpty() || Alpha() <= 0) return;
  if (keepAspect_ && sprite_) {
    // For a 50 by 50 sprite in 200 by 100 the room is (4, 2), and the smaller factor gives 100 by
    // 100.
    const Vec2 room = rect.Size() / sprite_.Size();
    rect = Rect::Around(rect.Centre(), sprite_.Size() * std::min(room.x, room.y));
  }
  if (fillAmount_ < 1) {
    if (fillFrom_ == FillFrom::Clockwise)
      return DrawSweep(painter, sprite_, rect, GetColor(), 360 * fillAmount_);
    const Rect part = FilledPart(fillFrom_, fillAmount_);
    // Clipping, not shrinking, keeps the picture in place as the fill changes.
    painter.ClipTo({rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max});
  }
  if (tiled_) return painter.DrawTiled(sprite_, rect, GetColor(), patternScale_);
  if (keepAspect_) return painter.Draw(sprite_, rect, GetColor());
  painter.DrawSliced(sprite_, rect, GetColor(), patternScale_);
}

}  // namespace engine
