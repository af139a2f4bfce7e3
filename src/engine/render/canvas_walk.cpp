/*
 * Flattens the canvas hierarchy into sorted layers of graphics, for drawing and for finding what
 * lies under a pointer. Walk goes down from each outermost canvas, passing clip, alpha and pointer
 * settings by value so that siblings do not affect each other. The layers are then sorted back to
 * front, and GraphicsAt tests them in that order and reverses its hits.
 */
#include "engine/render/canvas_walk.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

/// What a node inherits from those above it.
struct Inherited {
  // An index, not a reference, because opening a nested layer may move the list.
  size_t layer;
  Rect clip;
  float alpha = 1;
  bool blocksRaycasts = true;
};

/// The layers of a walk, in a list whose vectors keep their room from one walk to the next.
class Layers {
 public:
  explicit Layers(std::vector<CanvasLayer>& all) : all_(all) {}

  size_t Count() const { return count_; }
  CanvasLayer& operator[](size_t index) { return all_[index]; }

  /// The index of a new layer of `canvas`.
  size_t Open(const Canvas& canvas) {
    if (count_ == all_.size()) all_.emplace_back();
    all_[count_].canvas = &canvas;
    all_[count_].graphics.clear();
    return count_++;
  }

  /// Drops the layers beyond those opened.
  void Close() { all_.resize(count_); }

 private:
  std::vector<CanvasLayer>& all_;
  size_t count_ = 0;
};

void Walk(const Node& node, Inherited state, Layers& layers) {
  if (const auto* canvas = node.Get<Canvas>()) {
    if (!canvas->IsLive()) return;
    // The walk starts with an index equal to the count, meaning no layer yet, so an outermost
    // canvas opens one even without its own order. Other nested canvases add to the layer they are
    // in.
    if (canvas->HasOwnOrder() || state.layer == layers.Count()) {
      state.layer = layers.Open(*canvas);
      // The new layer leaves the masks above behind, but keeps the inherited alpha and pointer
      // settings.
      state.clip = Screen::Bounds();
    }
  }
  if (const auto* group = node.Get<CanvasGroup>(); group && group->IsEnabled()) {
    // Groups multiply: 0.5 inside 0.5 gives 0.25. This comes before the node's own graphics, so
    // they fade too.
    state.alpha *= Clamp01(group->Alpha());
    state.blocksRaycasts &= group->blocksRaycasts;
  }
  for (const auto& component : node.Components()) {
    auto* graphic = component->IsLive() ? component->AsGraphic() : nullptr;
    if (graphic)
      layers[state.layer].graphics.push_back(
          {graphic, state.clip, state.alpha, state.blocksRaycasts});
  }
  // Applied after the node's own graphics, so the mask cuts only its children.
  if (const auto* mask = node.Get<RectMask>(); mask && mask->IsEnabled()) {
    state.clip = state.clip.Intersection(Screen::RectOf(node));
  }
  for (const Node* child : node.Children()) {
    if (child->IsActive()) Walk(*child, state, layers);
  }
}

bool Covers(const Node& node, const Affine& sceneToScreen, Vec2 screenPoint) {
  const Affine toScreen = sceneToScreen * node.WorldTransform();
  // A node scaled to zero has no inverse and covers nothing.
  return toScreen.Determinant() != 0 &&
         node.LocalRect().Contains(toScreen.Inverse().Apply(screenPoint));
}

}  // namespace

std::vector<CanvasLayer> CollectCanvasLayers() {
  std::vector<CanvasLayer> layers;
  CollectCanvasLayers(layers);
  return layers;
}

void CollectCanvasLayers(std::vector<CanvasLayer>& all) {
  Layers layers(all);
  for (const Canvas* canvas : Canvas::Active()) {
    if (&canvas->Outermost() == canvas) Walk(canvas->GetNode(), {layers.Count()}, layers);
  }
  layers.Close();
  // Stable, and in place: there are few.
  const auto key = [](const CanvasLayer& layer) {
    // False sorts before true, so an overlay of order -1 still lies in front of a camera canvas of
    // order 50.
    return std::pair(layer.canvas->Mode() == CanvasMode::Overlay, layer.canvas->SortingOrder());
  };
  for (size_t i = 1; i < all.size(); ++i) {
    // The strict comparison leaves equal layers in the order they were opened, so a nested one
    // stays in front of its parent.
    for (size_t j = i; j > 0 && key(all[j]) < key(all[j - 1]); --j) std::swap(all[j], all[j - 1]);
  }
}

std::vector<Graphic*> GraphicsAt(Vec2 screenPoint) {
  std::vector<Graphic*> hits;
  for (const CanvasLayer& layer : CollectCanvasLayers()) {
    const Affine sceneToScreen = layer.canvas->SceneToScreen();
    for (const PlacedGraphic& placed : layer.graphics) {
      if (placed.graphic->raycastTarget && placed.blocksRaycasts &&
          placed.clip.Contains(screenPoint) &&
          Covers(placed.graphic->GetNode(), sceneToScreen, screenPoint)) {
        hits.push_back(placed.graphic);
      }
    }
  }
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace engine
