#pragma once

namespace engine {

class Batch;
class Graphic;
struct CanvasLayer;

/// Turns the scene as it stands into a batch of triangles.
class ScenePainter {
 public:
  /// `deviceScale` is in device pixels to a screen unit.
  static void Paint(Batch& batch, float deviceScale);

 private:
  struct Item;

  static Item SortKey(Graphic& graphic);
  static void PaintInWorld(Batch& batch, Graphic& graphic);
  static void PaintLayer(Batch& batch, const CanvasLayer& layer);
};

}  // namespace engine
