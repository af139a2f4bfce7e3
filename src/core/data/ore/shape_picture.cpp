#include "core/data/ore/shape_picture.hpp"

#include <algorithm>

#include "core/util/grid_array_method.hpp"
#include "engine/render/image.hpp"

namespace game {

void ShowShape(Image& image, const OreShapeInfo& shape, const Sprite& sprite) {
  image.SetSprite(sprite);
  const auto length = static_cast<float>(shape.shapeLength());
  const GridArrayMethod::Border box = GridArrayMethod::GetBorderPos(shape.ShapeArray2D());
  const Vec2 low(box.minX, box.minY);
  const Vec2 span = Vec2(box.maxX, box.maxY) - low + 1.f;
  const float cells = std::max({static_cast<float>(OreShapeInfo::kUsualLength), span.x, span.y});
  // The box turns and scales about its pivot, so the middle of the covered cells stays put.
  image.GetNode().SetPivot((low + span / 2.f) / length).SetScale(length / cells);
}

}  // namespace game
