#pragma once

#include <array>
#include <span>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/render/backend/texture_form.hpp"
#include "engine/render/material.hpp"

namespace engine {

class Batch;
class Sprite;

/// A corner of a free-form shape. `uv` runs from (0, 0), the sprite's bottom left, to (1, 1).
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// What a `Graphic` draws with. Positions are in the graphic's own pixels, y up, with the origin
/// at its node. The painter applies the transform, the masks, the groups' alpha and the material,
/// but not the graphic's colour. A null sprite is drawn as plain white.
class Painter {
 public:
  /// Where and how one graphic lands on the screen.
  struct Setup {
    Affine toScreen;       ///< From the graphic's pixels.
    Affine sceneToScreen;  ///< From the space that its node's world position is in.
    Rect clip;
    float alpha = 1;
  };

  /// `area` is the rectangle that the material's gradients and fills run across.
  Painter(Batch& batch, const Setup& setup, const Material& material, Rect area);

  void Fill(Rect rect, Color color);
  void Draw(const Sprite& sprite, Rect rect, Color color = kWhite);
  /// The part `uv` of the sprite, stretched over `rect`.
  void DrawPart(const Sprite& sprite, Rect rect, Rect uv, Color color);
  /// Keeps the sprite's borders at `borderScale` times their size, or smaller if they do not fit.
  void DrawSliced(const Sprite& sprite, Rect rect, Color color, float borderScale = 1);
  /// Repeats the sprite from the bottom left at `tileScale` times its size, each tile in pieces of
  /// `part` from its bottom left when that is given.
  void DrawTiled(const Sprite& sprite, Rect rect, Color color, float tileScale = 1, Vec2 part = {});
  /// Any convex quad, corners in order. Repeat a corner for a triangle.
  void DrawQuad(const Sprite& sprite, const std::array<Vertex, 4>& corners);

  /// From here on, draws only within the upright screen bounds of `rect`.
  void ClipTo(Rect rect);

  /// From here on, positions are world positions of nodes (world units, or screen units under a
  /// canvas), for things such as particles that stay behind when their node moves.
  void UseSceneSpace();

  /// The graphic's `PixelRect`.
  Rect Area() const { return area_; }
  /// How many of the device's pixels one of the graphic's pixels covers.
  float DeviceScale() const;
  /// The nearest position that falls on a corner of a device pixel, for crisp text.
  Vec2 Snap(Vec2 position) const;

 private:
  /// One of the coats of paint that a material is made of.
  struct Coat {
    Color color;
    TextureForm form = TextureForm::Picture;
    bool additive = false;
    Vec2 offset;
  };

  using Quad = std::array<Vertex, 4>;

  Rect VisibleRect() const;
  void Tile(const Sprite& sprite, Rect rect, float tileScale, Color bottom, Color top,
            Vec2 part = {});
  /// `spriteScale` is the size at which the quads show the sprite, relative to its own.
  void Paint(const Sprite& sprite, std::span<const Quad> quads, float spriteScale);
  void PaintGlow(const Sprite& sprite, std::span<const Quad> quads, float spriteScale);
  void PaintFill(const Sprite& sprite, std::span<const Quad> quads, float spriteScale);
  void Apply(const Coat& coat, const Sprite& sprite, std::span<const Quad> quads,
             float spriteScale);

  Batch& batch_;
  Setup setup_;
  const Material::Properties& material_;
  Rect area_;
};

}  // namespace engine
