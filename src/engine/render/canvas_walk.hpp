#pragma once

#include <vector>

#include "engine/base/math.hpp"

namespace engine {

class Canvas;
class Graphic;

/// An enabled graphic under a canvas, with what the nodes above it do to it.
struct PlacedGraphic {
  Graphic* graphic;
  Rect clip;  ///< In screen space.
  float alpha;
  bool blocksRaycasts;
};

/// The graphics that one canvas sorts as a whole, back to front.
struct CanvasLayer {
  const Canvas* canvas;
  std::vector<PlacedGraphic> graphics;
};

/// All that the canvases show, back to front. Good until the scene next changes.
std::vector<CanvasLayer> CollectCanvasLayers();
/// The same into `layers`, whose room it keeps for the next time.
void CollectCanvasLayers(std::vector<CanvasLayer>& layers);

/// The ray-cast targets under a screen point, front to back.
std::vector<Graphic*> GraphicsAt(Vec2 screenPoint);

}  // namespace engine
