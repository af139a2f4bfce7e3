/*
 * Keeps the list of enabled canvases and works out what a nested canvas takes from those above it.
 * Mode and sorting order are looked up through the parents on each call, so nothing has to be
 * updated when an outer canvas changes. Outermost overlay and camera canvases are fitted to the
 * screen on creation and on enabling.
 */
#include "engine/render/canvas.hpp"

#include "engine/base/run.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/redraw.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

RunStatic<std::vector<Canvas*>> active;

}  // namespace

Canvas::Canvas(CanvasMode mode, int sortingOrder)
    : mode_(mode), sortingOrder_(sortingOrder), hasOwnOrder_(true) {}

Node& Canvas::Create(Node& parent, std::string name, CanvasMode mode, int sortingOrder) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Canvas>(mode, sortingOrder).FitToScreen();
  return node;
}

Canvas* Canvas::Of(const Node& node) { return node.GetAbove<Canvas>(); }

const std::vector<Canvas*>& Canvas::Active() { return *active; }

const Canvas& Canvas::Outermost() const {
  const Canvas* above = Above();
  return above ? above->Outermost() : *this;
}

Affine Canvas::SceneToScreen() const {
  return Mode() == CanvasMode::World ? View::WorldToScreen(Affine{}) : Affine{};
}

int Canvas::SortingOrder() const {
  const Canvas* above = hasOwnOrder_ ? nullptr : Above();
  return above ? above->SortingOrder() : sortingOrder_;
}

Canvas& Canvas::SetSortingOrder(int order) {
  // Even an unchanged number matters to a nested canvas without its own order, since it now
  // becomes a layer by itself.
  if (order != sortingOrder_ || !hasOwnOrder_) Redraw::Ask();
  sortingOrder_ = order;
  hasOwnOrder_ = true;
  return *this;
}

void Canvas::OnCreate() {
  if (Above()) return;
  FitToScreen();
  // Graphics that were here first have been part of the world so far.
  std::vector<Graphic*> graphics;
  GetNode().CollectBelow(graphics);
  // This refiles the live ones, and the world index drops them when it finds the canvas above
  // them.
  for (Graphic* graphic : graphics) graphic->OnPlacementChanged();
}

void Canvas::OnEnable() {
  active->push_back(this);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(*active, this); }

Canvas* Canvas::Above() const {
  const Node* parent = GetNode().Parent();
  return parent ? Of(*parent) : nullptr;
}

void Canvas::FitToScreen() {
  // A nested canvas has the default mode Overlay, so the mode alone would not exclude it.
  if (mode_ == CanvasMode::World || Above()) return;
  // With a pivot of (0.5, 0.5), a screen of 1920 by 1080 puts the node at (960, 540).
  GetNode().SetSize(Screen::Size()).SetPosition(Screen::Size() * GetNode().Pivot());
}

CanvasGroup& CanvasGroup::SetAlpha(float alpha) {
  if (alpha != alpha_ && IsLive()) Redraw::Ask();
  alpha_ = alpha;
  return *this;
}

}  // namespace engine
