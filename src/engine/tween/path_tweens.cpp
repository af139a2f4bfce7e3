/*
 * Moves a node along a path of points, or jolts it about its resting place. Both timelines read
 * where the node is in Begin and place it in Show from the progress alone. The path is turned into
 * straight pieces with running lengths, so equal steps of progress cover equal distances. A shake
 * draws its random offsets before it is launched, so the same progress shows the same place again.
 */
#include <algorithm>

#include "engine/base/random.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/timeline.hpp"

namespace engine {
namespace {

constexpr int kCurveResolution = 10;

/// Straight pieces that follow the Catmull-Rom curve through `points`.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  std::vector<Vec2> curve;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 from = points[i];
    const Vec2 to = points[i + 1];
    // The tangent at a point is half the way between its two neighbours. An end point has only
    // one, and stands in for the other itself.
    const Vec2 leaving = (to - points[i == 0 ? 0 : i - 1]) / 2.f;
    const Vec2 arriving = (points[std::min(i + 2, points.size() - 1)] - from) / 2.f;
    for (int piece = 0; piece < kCurveResolution; ++piece) {
      const float t = static_cast<float>(piece) / kCurveResolution;
      // A cubic Hermite blend: the second term is zero at both ends, so the curve passes through
      // the points. For 0, 10 and 20 on one axis, the middle of the first span has tangents 5 and
      // 10 and lies at 4.375.
      curve.push_back(Lerp(from, to, t * t * (3 - 2 * t)) +
                      (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
    }
  }
  // Each span stops one piece short of its end, which the next span adds as its own start, so the
  // last point is still to be added.
  curve.push_back(points.back());
  return curve;
}

class PathTimeline : public Timeline {
 public:
  PathTimeline(Node* node, bool inWorld, std::vector<Vec2> points, PathType type, float seconds)
      : Timeline(seconds), node_(node), inWorld_(inWorld), given_(std::move(points)), type_(type) {}

 protected:
  // Rebuilds everything from given_, which stays as it was, so that it can run more than once.
  void Begin() override {
    const Vec2 start = inWorld_ ? node_->WorldPosition() : node_->Position();
    points_ = {start};
    for (Vec2 point : given_) {
      // Relative points are each counted from the start, not from the point before.
      if (relative) point += start;
      // A repeated point would make a span of no length and shorten the curve's tangents there.
      // This also drops a first point on which the node already stands.
      if (point != points_.back()) points_.push_back(point);
    }
    if (type_ == PathType::CatmullRom) points_ = Smoothed(points_);
    lengths_ = {0};
    for (size_t i = 1; i < points_.size(); ++i) {
      lengths_.push_back(lengths_.back() + glm::distance(points_[i - 1], points_[i]));
    }
  }

  double Distance() override {
    // The length depends on where the node is now, so the path is worked out first.
    Begin();
    return lengths_.back();
  }

  void Show(double progress, const Pass&) override {
    const Vec2 point = PointAt(static_cast<float>(progress) * lengths_.back());
    inWorld_ ? node_->SetWorldPosition(point) : node_->SetPosition(point);
  }

 private:
  // Finds the piece that holds `length`. With lengths 0, 3 and 7, a length of 5 is halfway from
  // the second point to the third. Lengths below 0 or beyond the end, as from an overshooting
  // ease, stay on the end points.
  Vec2 PointAt(float length) const {
    const size_t next = std::ranges::upper_bound(lengths_, length) - lengths_.begin();
    if (next == 0) return points_.front();
    if (next == points_.size()) return points_.back();
    return Lerp(points_[next - 1], points_[next],
                InverseLerp(lengths_[next - 1], lengths_[next], length));
  }

  Node* node_;
  bool inWorld_;
  std::vector<Vec2> given_;
  PathType type_;
  std::vector<Vec2> points_;
  std::vector<float> lengths_;  // From the start to each point.
};

class ShakeTimeline : public Timeline {
 public:
  ShakeTimeline(Node* node, std::vector<Vec2> offsets, float seconds)
      : Timeline(seconds), node_(node), offsets_(std::move(offsets)) {
    // Show eases each jolt by itself, so the progress over the whole shake has to be even.
    ease = Ease::Linear;
  }

 protected:
  void Begin() override { rest_ = node_->AnchoredPosition(); }

  void Show(double progress, const Pass&) override {
    const size_t jolts = offsets_.size() - 1;
    const float place = Clamp01(static_cast<float>(progress)) * static_cast<float>(jolts);
    // Four jolts at progress 0.6 give place 2.4: jolt 2, 0.4 of the way in time and 0.64 after
    // easing. At progress 1 the place equals the count, and the limit keeps it at the end of the
    // last jolt, where the offset is zero.
    const size_t jolt = std::min(static_cast<size_t>(place), jolts - 1);
    const float t = Evaluate(Ease::OutQuad, place - static_cast<float>(jolt));
    node_->SetAnchoredPosition(rest_ + Lerp(offsets_[jolt], offsets_[jolt + 1], t));
  }

 private:
  Node* node_;
  std::vector<Vec2> offsets_;  // The first and the last are zero.
  Vec2 rest_{};
};

}  // namespace

Tween MoveAlong(NodeTarget target, std::vector<Vec2> points, float seconds, PathType type) {
  Node* node = target.node;
  return Launch(std::make_shared<PathTimeline>(node, false, std::move(points), type, seconds),
                node);
}

Tween WorldMoveAlong(NodeTarget target, std::vector<Vec2> points, float seconds, PathType type) {
  Node* node = target.node;
  return Launch(std::make_shared<PathTimeline>(node, true, std::move(points), type, seconds), node);
}

Tween Shake(NodeTarget target, float seconds, Vec2 strength, int vibrato, float randomness,
            bool fadeOut) {
  RandomStream& random = Random::Cosmetic();
  // `vibrato` counts jolts per second: 10 over half a second makes 5. At least two are needed for
  // one offset between the zero ones at the ends.
  const int jolts = std::max(2, FloorToInt(static_cast<float>(vibrato) * seconds));
  std::vector<Vec2> offsets(jolts + 1, Vec2(0));
  float angle = random.Float(0, 360);
  for (int i = 1; i < jolts; ++i) {
    // With 5 jolts that fade, the forces are 1, 0.8, 0.6 and 0.4.
    const float force = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
    // Strength is applied after the turn, so each axis has its own reach, and a strength of (10,
    // 0) shakes sideways only.
    offsets[i] = Rotated({force, 0}, angle) * strength;
    // Swings to about the opposite side each time, give or take `randomness` degrees.
    angle += 180 + random.Float(-randomness, randomness);
  }
  return Launch(std::make_shared<ShakeTimeline>(target.node, std::move(offsets), seconds),
                target.node);
}

Tween Shake(NodeTarget target, float seconds, float strength, int vibrato, float randomness,
            bool fadeOut) {
  return Shake(target, seconds, Vec2(strength), vibrato, randomness, fadeOut);
}

}  // namespace engine
