#pragma once

#include "engine/render/graphic.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// A sprite at its own size, with its pivot on the node; without a sprite, nothing. In the world
/// it costs nothing while it is out of view, so there may be a hundred thousand of them.
class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0);

  const Sprite& GetSprite() const { return sprite_; }
  SpriteRenderer& SetSprite(Sprite sprite);
  SpriteRenderer& SetSprite(std::string_view name) { return SetSprite(Sprite::Load(name)); }

  /// Stretches the sprite to `size`, in the node's units, keeping its borders if it has any.
  SpriteRenderer& SetSize(Vec2 size);
  /// Repeats the sprite over `size`, in the node's units. Only the tiles in view are drawn. Of
  /// a sprite with side borders only the middle is repeated, and only sideways. `part` cuts each
  /// tile into pieces of that size from its corner, so that what hides one piece in front leaves
  /// that piece out.
  SpriteRenderer& SetTiled(Vec2 size, Vec2 part = {});
  /// In the node's units.
  Vec2 Size() const;

  void Paint(Painter& painter) override;

 protected:
  Rect Area(float pixelsPerUnit) const override;
  bool IsBounded() const override { return true; }

 private:
  enum class Mode : uint8_t { Native, Stretched, Tiled };

  SpriteRenderer& SetMode(Mode mode, Vec2 size);

  Sprite sprite_;
  Vec2 size_{0, 0};
  Vec2 part_{0, 0};
  Mode mode_ = Mode::Native;
};

}  // namespace engine
