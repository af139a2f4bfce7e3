#pragma once

#include <cstdint>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Painter;

/// The base of everything that is drawn. Under a `Canvas` a graphic is drawn in hierarchy order,
/// one pixel to a unit. Outside any it is drawn in the world by its sorting order, 128 pixels to a
/// unit. A subclass that overrides `OnEnable`, `OnDisable` or `OnPlacementChanged` must call this
/// class's.
class Graphic : public Component {
 public:
  ~Graphic() override;

  Graphic* AsGraphic() final { return this; }

  /// Whether pointers can hit the node's rectangle, however transparent. Only under a canvas.
  bool raycastTarget = true;

  Color GetColor() const { return color_; }
  Graphic& SetColor(Color color);
  float Alpha() const { return color_.a; }
  Graphic& SetAlpha(float alpha);

  const Material& GetMaterial() const { return material_; }
  Graphic& SetMaterial(Material material);

  /// In the world, higher orders are drawn in front; of equal ones, the later made.
  int SortingOrder() const { return sortingOrder_; }
  Graphic& SetSortingOrder(int order);

  /// 1 under a canvas, 128 in the world.
  float PixelsPerUnit() const;
  /// The node's rectangle in the pixels that `Paint` works in.
  Rect PixelRect() const { return Area(PixelsPerUnit()); }

  /// Emits the graphic's quads. Called only for frames that are drawn, and a test draws none: it
  /// must change nothing that the game can see.
  virtual void Paint(Painter& painter) = 0;
  /// Paints what the graphic is about to show, into a painter that only places textures (see
  /// `PaintAhead`); by default what it shows now. Like `Paint`, it must change nothing.
  virtual void PaintAhead(Painter& painter) { Paint(painter); }

  void OnEnable() override;
  void OnDisable() override;
  void OnPlacementChanged() override;

 protected:
  /// To be called by a setter of anything that `Paint` reads.
  void Changed() const;
  /// What `PixelRect` returns, for graphics whose size is not their node's.
  virtual Rect Area(float pixelsPerUnit) const;
  /// True promises that nothing is painted outside `Area`, and that `OnPlacementChanged` is called
  /// whenever that changes. In the world such a graphic costs nothing while it is out of view.
  virtual bool IsBounded() const { return false; }

 private:
  friend class WorldIndex;
  friend class ScenePainter;

  Color color_;
  Material material_;
  int sortingOrder_ = 0;
  uint32_t serial_ = 0;
  int32_t shelf_ = -1;
  uint32_t shelfSlot_ = 0;
};

}  // namespace engine
