/*
 * Turns short descriptions of a rectangle into anchors, which are fractions of the parent, and
 * offsets from those anchors, with y growing upwards. Equal anchors give a fixed size; anchors
 * that differ make the rectangle stretch with its parent. A Place is plain data until ApplyTo,
 * usually through Box, writes it to a node.
 */
#include "core/kit/place.hpp"

namespace game::kit {
namespace {

Place Anchored(Vec2 anchor, Vec2 gap, Vec2 size) {
  // Flips the gap at the right and top edges, so a positive gap leads inwards there too.
  // TopRight(10, 20, 100, 50) gives offsets (-110, -70) to (-10, -20).
  const Vec2 inward(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
  const Vec2 min = gap * inward - size * anchor;
  return {anchor, anchor, min, min + size};
}

}  // namespace

Node& Place::ApplyTo(Node& node) const {
  return node.SetAnchors(anchorMin, anchorMax).SetPivot(pivot).SetOffsets(offsetMin, offsetMax);
}

Place Center(float x, float y, float width, float height) {
  return Anchored({0.5f, 0.5f}, {x, y}, {width, height});
}

Place Top(float x, float y, float width, float height) {
  return Anchored({0.5f, 1}, {x, y}, {width, height});
}

Place Bottom(float x, float y, float width, float height) {
  return Anchored({0.5f, 0}, {x, y}, {width, height});
}

Place Left(float x, float y, float width, float height) {
  return Anchored({0, 0.5f}, {x, y}, {width, height});
}

Place Right(float x, float y, float width, float height) {
  return Anchored({1, 0.5f}, {x, y}, {width, height});
}

Place TopLeft(float x, float y, float width, float height) {
  return Anchored({0, 1}, {x, y}, {width, height});
}

Place TopRight(float x, float y, float width, float height) {
  return Anchored({1, 1}, {x, y}, {width, height});
}

Place BottomLeft(float x, float y, float width, float height) {
  return Anchored({0, 0}, {x, y}, {width, height});
}

Place BottomRight(float x, float y, float width, float height) {
  return Anchored({1, 0}, {x, y}, {width, height});
}

Place Sized(float width, float height) { return Center(0, 0, width, height); }

Place Fill(float margin) { return Fill(margin, margin, margin, margin); }

Place Fill(float left, float top, float right, float bottom) {
  // The lower corner takes left and bottom, the upper one right and top, negated to point inwards.
  // Negative margins reach outside the parent.
  return {{0, 0}, {1, 1}, {left, bottom}, {-right, -top}};
}

Place TopBand(float y, float height, float margin) {
  return {{0, 1}, {1, 1}, {margin, -y - height}, {-margin, -y}};
}

Place BottomBand(float y, float height, float margin) {
  return {{0, 0}, {1, 0}, {margin, y}, {-margin, y + height}};
}

Place Column(int index, int count, float gap) {
  const float from = static_cast<float>(index) / count;
  const float to = static_cast<float>(index + 1) / count;
  // Shares the gaps out so that all columns stay equally wide. With 3 columns and a gap of 12 the
  // offsets are (0, -8), (4, -4) and (8, 0): each loses 8. `count` must not be zero.
  return {{from, 0}, {to, 1}, {gap * from, 0}, {gap * (to - 1), 0}};
}

Place Row(int index, int count, float gap) {
  // Row 0 is at the top but y grows upwards, so the index is mirrored before the column's x values
  // are used as y.
  const Place column = Column(count - 1 - index, count, gap);
  return {{0, column.anchorMin.x},
          {1, column.anchorMax.x},
          {0, column.offsetMin.x},
          {0, column.offsetMax.x}};
}

Node& Box(Node& parent, std::string name, const Place& place) {
  return place.ApplyTo(parent.AddChild(std::move(name)));
}

}  // namespace game::kit
