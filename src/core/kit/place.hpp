#pragma once

#include <string>

#include "core/game.hpp"

namespace game::kit {

/// Where a rectangle sits in its parent. Its pivot is in the middle unless `Pivot` says otherwise,
/// so that it scales and turns about its centre.
struct Place {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 offsetMin;
  Vec2 offsetMax;
  Vec2 pivot{0.5f, 0.5f};

  /// The same rectangle with another pivot.
  Place Pivot(Vec2 point) const { return {anchorMin, anchorMax, offsetMin, offsetMax, point}; }
  Node& ApplyTo(Node& node) const;
};

// On an axis that the name ties to an edge, the number is the gap between that edge of the parent
// and the same edge of the rectangle. On the other it moves the centre right or up from the middle.

Place Center(float x, float y, float width, float height);
Place Top(float x, float y, float width, float height);
Place Bottom(float x, float y, float width, float height);
Place Left(float x, float y, float width, float height);
Place Right(float x, float y, float width, float height);
Place TopLeft(float x, float y, float width, float height);
Place TopRight(float x, float y, float width, float height);
Place BottomLeft(float x, float y, float width, float height);
Place BottomRight(float x, float y, float width, float height);

/// Centred, for a child that a layout will place.
Place Sized(float width, float height);

/// The whole parent, less margins.
Place Fill(float margin = 0);
Place Fill(float left, float top, float right, float bottom);

/// The parent's whole width, less a margin on both sides.
Place TopBand(float y, float height, float margin = 0);
Place BottomBand(float y, float height, float margin = 0);

/// One of `count` equal columns or rows of the parent, from the left or the top.
Place Column(int index, int count, float gap = 0);
Place Row(int index, int count, float gap = 0);

/// An empty rectangle, to group things.
Node& Box(Node& parent, std::string name, const Place& place = Fill());

}  // namespace game::kit
