#include "engine/render/line.hpp"

#include "engine/render/painter.hpp"

namespace engine {
namespace {

/// Keeps the corner of a hairpin bend from shooting out.
constexpr float kLongestMitre = 2;

Vec2 Normal(Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  return length > 0 ? Vec2(from.y - to.y, to.x - from.x) / length : Vec2();
}

/// From a point to the left edge of a band two units wide.
Vec2 Mitre(const std::vector<Vec2>& points, size_t index) {
  const Vec2 before = Normal(points[index == 0 ? 0 : index - 1], points[index]);
  const Vec2 after = Normal(points[index], points[std::min(index + 1, points.size() - 1)]);
  return (before + after) /
         std::max(1 + glm::dot(before, after), 2 / (kLongestMitre * kLongestMitre));
}

}  // namespace

Line& Line::SetPoints(std::vector<Vec2> points) {
  if (points != points_) Changed();
  points_ = std::move(points);
  return *this;
}

void Line::Paint(Painter& painter) {
  if (worldSpace) painter.UseSceneSpace();
  const float scale = worldSpace ? 1 : PixelsPerUnit();
  const auto edge = [&](size_t index, Vec2 uv) {
    return Vertex{(points_[index] + Mitre(points_, index) * width * (uv.y - 0.5f)) * scale, uv,
                  GetColor()};
  };
  for (size_t i = 1; i < points_.size(); ++i) {
    painter.DrawQuad(sprite,
                     {edge(i - 1, {0, 0}), edge(i, {1, 0}), edge(i, {1, 1}), edge(i - 1, {0, 1})});
  }
}

}  // namespace engine
