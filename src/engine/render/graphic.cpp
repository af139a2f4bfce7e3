#include "engine/render/graphic.hpp"

#include "engine/render/backend/world_index.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace engine {

Graphic::~Graphic() { WorldIndex::Remove(*this); }

Graphic& Graphic::SetColor(Color color) {
  color_ = color;
  return *this;
}

Graphic& Graphic::SetAlpha(float alpha) { return SetColor(color_.WithAlpha(alpha)); }

Graphic& Graphic::SetMaterial(Material material) {
  material_ = std::move(material);
  return *this;
}

Graphic& Graphic::SetSortingOrder(int order) {
  sortingOrder_ = order;
  return *this;
}

float Graphic::PixelsPerUnit() const { return Canvas::Of(GetNode()) ? 1 : kPixelsPerWorldUnit; }

void Graphic::OnEnable() { WorldIndex::Refile(*this); }
void Graphic::OnDisable() { WorldIndex::Remove(*this); }

void Graphic::OnPlacementChanged() {
  if (IsLive()) WorldIndex::Refile(*this);
}

Rect Graphic::Area(float pixelsPerUnit) const {
  const Rect rect = GetNode().LocalRect();
  return {rect.min * pixelsPerUnit, rect.max * pixelsPerUnit};
}

}  // namespace engine
