/*
 * Lays quads down as one or more coats, chosen by the kind of material. `Paint` settles the order
 * of the coats, and `PaintGlow` and `PaintFill` build the longer sequences. Each coat passes
 * through `Apply`, which colours the corners, moves them to the screen, finds the texture a place
 * in the atlas and adds the quads to the batch. Coats go from back to front, so reordering them
 * changes the picture.
 */
#include "engine/render/backend/batch.hpp"
#include "engine/render/material_properties.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/redraw.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

using Kind = Material::Kind;

constexpr int kHaloCopies = 8;
constexpr double kGlowPeriod = 1.4;

/// How far across `size` a fill has come at `value`.
float FillWidth(float value, Vec2 size) {
  // At 200 by 40 an end is 10 wide, and value 0.5 gives 10 + 180 * 0.5 = 100. Half the width is
  // the limit, so that the two ends never overlap.
  const float end = std::min(size.y / 4, size.x / 2);
  return end * InverseLerp(0, 0.25f, value) +
         (size.x - 2 * end) * InverseLerp(0.25f, 0.75f, value) + end * InverseLerp(0.75f, 1, value);
}

// Red at alpha 0.5 becomes (0.5, 0, 0, 0.5). An additive colour keeps its scaled light but gets
// alpha 0, so premultiplied blending takes nothing away from what lies behind.
Color Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha,
          additive ? 0 : alpha};
}

}  // namespace

void Painter::Paint(const Sprite& sprite, std::span<const Quad> quads, float spriteScale) {
  // Replaced before any coat, because `Apply` needs a texture and a size.
  if (!sprite) return Paint(Sprite::White(), quads, kPixelsPerWorldUnit);
  switch (material_.kind) {
    case Kind::Glow:
      return PaintGlow(sprite, quads, spriteScale);
    case Kind::Fill:
      return PaintFill(sprite, quads, spriteScale);
    case Kind::Flash:
      Apply({}, sprite, quads, spriteScale);
      return Apply({.color = material_.color, .form = TextureForm::Silhouette}, sprite, quads,
                   spriteScale);
    // One coat is enough here: `Gradient` is worked out per corner in `Apply`, `Mirror` sits in
    // the transform and `Blend` in the textures passed in.
    default:
      return Apply({.color = material_.color, .additive = material_.kind == Kind::Additive}, sprite,
                   quads, spriteScale);
  }
}

void Painter::PaintGlow(const Sprite& sprite, std::span<const Quad> quads, float spriteScale) {
  Redraw::Ask();  // It pulses.
  const float pulse =
      0.5f + 0.5f * static_cast<float>(std::sin(Clock::RealNow() * 2 * kPi / kGlowPeriod));
  const Color glow = material_.color;
  // Silhouettes shifted in eight directions, 45 degrees apart, form the halo. They come before the
  // picture, which then covers their middle.
  for (int i = 0; i < kHaloCopies; ++i) {
    Apply({.color = glow.WithAlpha(glow.a * Lerp(0.25f, 0.5f, pulse)),
           .form = TextureForm::Silhouette,
           .offset = Rotated({material_.width, 0}, 360.f * i / kHaloCopies)},
          sprite, quads, spriteScale);
  }
  Apply({}, sprite, quads, spriteScale);
  Apply({.color = glow.WithAlpha(glow.a * Lerp(0.05f, 0.25f, pulse)),
         .form = TextureForm::Silhouette,
         .additive = true},
        sprite, quads, spriteScale);
}

void Painter::PaintFill(const Sprite& sprite, std::span<const Quad> quads, float spriteScale) {
  Apply({}, sprite, quads, spriteScale);
  if (material_.fadeValue <= 0) return;
  const Rect filled{area_.min,
                    {area_.min.x + FillWidth(material_.fadeValue, area_.Size()), area_.max.y}};
  // The copy keeps the narrower clip away from whatever this painter draws next.
  Painter cover = *this;
  cover.ClipTo(filled);
  cover.Apply({.color = material_.color, .form = TextureForm::Face}, sprite, quads, spriteScale);
}

void Painter::Apply(const Coat& coat, const Sprite& sprite, std::span<const Quad> quads,
                    float spriteScale) {
  const Texture& texture = sprite.GetTexture();
  if (texture.Width() == 0 || texture.Height() == 0) return;
  // Looked up at the first quad that is really drawn, then shared by the rest of the call.
  const Atlas::Slot* slot = nullptr;
  for (const Quad& quad : quads) {
    std::array<Batch::Corner, 4> corners;
    float opacity = 0;
    Rect bounds{Vec2(HUGE_VALF), Vec2(-HUGE_VALF)};
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vertex& vertex = quad[i];
      // Silhouettes and faces take only the alpha of the corner, so a tinted graphic still flashes
      // in the material's own colour.
      Color color =
          coat.color *
          (coat.form == TextureForm::Picture ? vertex.color : kWhite.WithAlpha(vertex.color.a));
      // Measured across the whole area rather than the quad, so that a graphic of many quads shows
      // a single gradient.
      if (material_.kind == Kind::Gradient) {
        color = color * Lerp(material_.colorBottom, material_.colorTop,
                             InverseLerp(area_.min.y, area_.max.y, vertex.position.y));
      }
      color.a *= setup_.alpha;
      opacity += color.a;
      const Vec2 position = setup_.toScreen.Apply(vertex.position + coat.offset);
      bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
      corners[i] = {position, vertex.uv, Premultiplied(color, coat.additive)};
    }
    // What cannot be seen must not take up room in the atlas, unless it is to be seen soon.
    if (!batch_.PaintsAhead() && (opacity <= 0 || !bounds.Overlaps(setup_.clip))) continue;
    if (!slot) {
      // Texture pixels per device pixel: a texture 256 wide for a sprite 128 wide, at scale 1 on
      // both counts, gives 2.
      const float density = texture.Width() / (sprite.Size().x * spriteScale * DeviceScale());
      slot = &batch_.GetAtlas().Place(texture, density, coat.form);
    }
    batch_.AddQuad(corners, bounds, setup_.clip, *slot);
  }
}

}  // namespace engine
