/*
 * Ties a graphic's life and changes to redrawing and to the world index. Setters ask for a new
 * frame only while the graphic is live, and enabling or moving it also refiles it. Sorting order
 * is not part of the index, so changing it needs no refiling.
 */
#include "engine/render/graphic.hpp"

#include "engine/render/backend/world_index.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/redraw.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace engine {

Graphic::~Graphic() {
  if (IsLive()) Redraw::Ask();
  // The index holds plain pointers, so the graphic must leave it before it is gone.
  WorldIndex::Remove(*this);
}

Graphic& Graphic::SetColor(Color color) {
  if (color_ != color) Changed();
  color_ = color;
  return *this;
}

Graphic& Graphic::SetAlpha(float alpha) { return SetColor(color_.WithAlpha(alpha)); }

Graphic& Graphic::SetMaterial(Material material) {
  // Materials are not compared, so each call on a live graphic asks for a redraw.
  material_ = std::move(material);
  Changed();
  return *this;
}

Graphic& Graphic::SetSortingOrder(int order) {
  if (sortingOrder_ != order) Changed();
  sortingOrder_ = order;
  return *this;
}

float Graphic::PixelsPerUnit() const { return Canvas::Of(GetNode()) ? 1 : kPixelsPerWorldUnit; }

void Graphic::OnEnable() {
  Redraw::Ask();
  WorldIndex::Refile(*this);
}

void Graphic::OnDisable() {
  Redraw::Ask();
  WorldIndex::Remove(*this);
}

void Graphic::OnPlacementChanged() {
  if (!IsLive()) return;
  Redraw::Ask();
  WorldIndex::Refile(*this);
}

void Graphic::Changed() const {
  if (IsLive()) Redraw::Ask();
}

Rect Graphic::Area(float pixelsPerUnit) const {
  const Rect rect = GetNode().LocalRect();
  return {rect.min * pixelsPerUnit, rect.max * pixelsPerUnit};
}

}  // namespace engine
