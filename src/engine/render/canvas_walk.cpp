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
  size_t layer;
  Rect clip;
  float alpha = 1;
  bool blocksRaycasts = true;
};

void Walk(const Node& node, Inherited state, std::vector<CanvasLayer>& layers) {
  if (const auto* canvas = node.Get<Canvas>()) {
    if (!canvas->IsLive()) return;
    if (canvas->HasOwnOrder() || state.layer == layers.size()) {
      state.layer = layers.size();
      state.clip = Screen::Bounds();
      layers.push_back({canvas, {}});
    }
  }
  if (const auto* group = node.Get<CanvasGroup>(); group && group->IsEnabled()) {
    state.alpha *= Clamp01(group->Alpha());
    state.blocksRaycasts &= group->blocksRaycasts;
  }
  for (const auto& component : node.Components()) {
    auto* graphic = component->IsLive() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
    if (graphic)
      layers[state.layer].graphics.push_back(
          {graphic, state.clip, state.alpha, state.blocksRaycasts});
  }
  if (const auto* mask = node.Get<RectMask>(); mask && mask->IsEnabled()) {
    state.clip = state.clip.Intersection(Screen::RectOf(node));
  }
  for (const Node* child : node.Children()) {
    if (child->IsActive()) Walk(*child, state, layers);
  }
}

bool Covers(const Node& node, const Affine& sceneToScreen, Vec2 screenPoint) {
  const Affine toScreen = sceneToScreen * node.WorldTransform();
  return toScreen.Determinant() != 0 &&
         node.LocalRect().Contains(toScreen.Inverse().Apply(screenPoint));
}

}  // namespace

std::vector<CanvasLayer> CollectCanvasLayers() {
  std::vector<CanvasLayer> layers;
  for (const Canvas* canvas : Canvas::Active()) {
    if (&canvas->Outermost() == canvas) Walk(canvas->GetNode(), {layers.size()}, layers);
  }
  std::ranges::stable_sort(layers, {}, [](const CanvasLayer& layer) {
    return std::pair(layer.canvas->Mode() == CanvasMode::Overlay, layer.canvas->SortingOrder());
  });
  return layers;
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
