#pragma once

#include <vector>

#include "engine/render/graphic.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// A band of even width through a list of points.
class Line : public Graphic {
 public:
  Line() { raycastTarget = false; }

  /// In the node's own space, or world positions when `worldSpace` is set.
  const std::vector<Vec2>& Points() const { return points_; }
  Line& SetPoints(std::vector<Vec2> points);

  bool worldSpace = false;
  /// In the same units as the points.
  float width = 0.1f;
  /// Stretched along each segment, its x running with the line. Null gives a plain band.
  Sprite sprite;

  void Paint(Painter& painter) override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
