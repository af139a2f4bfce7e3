#pragma once

#include "engine/render/graphic.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// The edge from which a partly filled image grows. `Clockwise` sweeps round from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

/// A sprite that covers its node's rectangle; without a sprite, a plain rectangle. A sprite that
/// has borders is nine-sliced unless it is tiled or keeps its aspect.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite sprite, Color color = kWhite);

  const Sprite& GetSprite() const { return sprite_; }
  Image& SetSprite(Sprite sprite);
  Image& SetSprite(std::string_view name) { return SetSprite(Sprite::Load(name)); }

  /// Fits the sprite in the middle of the rectangle without distorting it.
  Image& SetKeepAspect(bool keep = true);
  /// Repeats the sprite rather than stretching it.
  Image& SetTiled(bool tiled = true);
  /// The size of nine-slice borders and of tiles, relative to the sprite's own.
  Image& SetPatternScale(float scale);
  /// Gives the node the size of the sprite.
  Image& SetNativeSize();

  /// How much of the image is shown, 0..1.
  float FillAmount() const { return fillAmount_; }
  Image& SetFillAmount(float amount);
  Image& SetFillFrom(FillFrom from);

  void Paint(Painter& painter) override;

 private:
  Sprite sprite_;
  float patternScale_ = 1;
  float fillAmount_ = 1;
  FillFrom fillFrom_ = FillFrom::Left;
  bool keepAspect_ = false;
  bool tiled_ = false;
};

}  // namespace engine
