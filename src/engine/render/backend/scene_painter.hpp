#pragma once

namespace engine {

class Batch;
class Graphic;
class Sprite;
struct CanvasLayer;

/// Turns the scene as it stands into a batch of triangles.
class ScenePainter {
 public:
  /// `deviceScale` is in device pixels to a screen unit.
  static void Paint(Batch& batch, float deviceScale);

  /// Paints what the graphic would draw where it stands, shown or hidden, into a batch that paints
  /// ahead, with the scale of the frame that it holds.
  static void PaintAhead(Batch& batch, Graphic& graphic);
  /// The same for the sprite as the world would draw it at `scale` times its size.
  static void PaintAhead(Batch& batch, const Sprite& sprite, float scale);

 private:
  struct Item;

  static Item SortKey(Graphic& graphic);
  static void PaintInWorld(Batch& batch, Graphic& graphic);
  static void PaintLayer(Batch& batch, const CanvasLayer& layer);
};

}  // namespace engine
