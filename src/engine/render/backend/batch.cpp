#include "engine/render/backend/batch.hpp"

namespace engine {
namespace {

using Corner = Batch::Corner;
using Polygon = std::vector<Corner>;

/// What lies above `limit` on an axis when `side` is 1, or below it when `side` is -1.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
  Polygon kept;
  kept.reserve(polygon.size() + 1);
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth < 0) == (toDepth < 0)) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                    Lerp(from.color, to.color, t)});
  }
  return kept;
}

}  // namespace

void Batch::Begin(float deviceScale, float screenHeight, Color background) {
  deviceScale_ = deviceScale;
  screenHeight_ = screenHeight;
  background_ = background;
  vertices_.clear();
  indices_.clear();
  calls_.clear();
  atlas_.BeginFrame();
}

void Batch::AddQuad(const std::array<Corner, 4>& corners, const Rect& bounds, const Rect& clip,
                    const Atlas::Slot& slot) {
  if (bounds.Intersection(clip) == bounds) return AddPolygon(corners, slot);
  Polygon polygon(corners.begin(), corners.end());
  for (const int axis : {0, 1}) {
    if (bounds.min[axis] < clip.min[axis]) polygon = Cut(polygon, axis, clip.min[axis], 1);
    if (bounds.max[axis] > clip.max[axis]) polygon = Cut(polygon, axis, clip.max[axis], -1);
  }
  if (polygon.size() >= 3) AddPolygon(polygon, slot);
}

bool Batch::RepeatsKept() const {
  return background_ == kept_.background && vertices_ == kept_.vertices &&
         indices_ == kept_.indices && calls_ == kept_.calls;
}

void Batch::Keep() {
  kept_.background = background_;
  kept_.vertices.assign(vertices_.begin(), vertices_.end());
  kept_.indices.assign(indices_.begin(), indices_.end());
  kept_.calls.assign(calls_.begin(), calls_.end());
}

Vec2 Batch::Snap(Vec2 screenPoint) const {
  const Vec2 topLeft(0, screenHeight_);
  return topLeft + glm::round((screenPoint - topLeft) * deviceScale_) / deviceScale_;
}

void Batch::AddPolygon(std::span<const Corner> corners, const Atlas::Slot& slot) {
  if (calls_.empty() || calls_.back().page != slot.page)
    calls_.push_back({slot.page, indices_.size(), 0});
  const int first = static_cast<int>(vertices_.size());
  for (const Corner& corner : corners) {
    vertices_.push_back({corner.position.x * deviceScale_,
                         (screenHeight_ - corner.position.y) * deviceScale_, corner.color.ToBytes(),
                         (slot.x + corner.uv.x * slot.width) / Atlas::kPageSide,
                         (slot.y + corner.uv.y * slot.height) / Atlas::kPageSide});
  }
  for (int last = first + 2; last < static_cast<int>(vertices_.size()); ++last) {
    for (const int index : {first, last - 1, last}) indices_.push_back(index);
  }
  calls_.back().indexCount = indices_.size() - calls_.back().firstIndex;
}

}  // namespace engine
