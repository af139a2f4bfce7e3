#include "engine/render/backend/batch.hpp"

#include "engine/render/screen.hpp"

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

/// Whether the polygon from `first` to the end is the upright rectangle `bounds`, corner after
/// corner.
bool FillsBounds(std::span<const Batch::DeviceVertex> vertices, size_t first, const Rect& bounds) {
  constexpr size_t kCorners = 4;
  if (vertices.size() - first != kCorners) return false;
  const std::span<const Batch::DeviceVertex> corners = vertices.subspan(first);
  for (size_t i = 0; i < kCorners; ++i) {
    const Batch::DeviceVertex& corner = corners[i];
    const Batch::DeviceVertex& next = corners[(i + 1) % kCorners];
    const Batch::DeviceVertex& opposite = corners[(i + 2) % kCorners];
    const bool onCorner = (corner.x == bounds.min.x || corner.x == bounds.max.x) &&
                          (corner.y == bounds.min.y || corner.y == bounds.max.y);
    // The next one lies along a side, and the one after across the rectangle.
    if (!onCorner || (corner.x == next.x) == (corner.y == next.y) || corner.x == opposite.x ||
        corner.y == opposite.y)
      return false;
  }
  return true;
}

/// Of the convex polygon from `first` to the end.
float Area(std::span<const Batch::DeviceVertex> vertices, size_t first) {
  float twice = 0;
  for (size_t i = first; i < vertices.size(); ++i) {
    const Batch::DeviceVertex& from = vertices[i];
    const Batch::DeviceVertex& to = vertices[i + 1 < vertices.size() ? i + 1 : first];
    twice += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

void Batch::Begin(float deviceScale, float screenHeight, Color background) {
  deviceScale_ = deviceScale;
  screenHeight_ = screenHeight;
  background_ = background;
  vertices_.clear();
  indices_.clear();
  calls_.clear();
  pieces_.clear();
  atlas_.BeginFrame();
}

void Batch::SetPaintingAhead(bool ahead, std::span<const int> rowsHeld) {
  ahead_ = ahead;
  atlas_.SetPaintingAhead(ahead, rowsHeld);
}

void Batch::AddQuad(const std::array<Corner, 4>& corners, const Rect& bounds, const Rect& clip,
                    const Atlas::Slot& slot) {
  if (ahead_) return;
  if (bounds.Intersection(clip) == bounds) return AddPolygon(corners, slot);
  Polygon polygon(corners.begin(), corners.end());
  for (const int axis : {0, 1}) {
    if (bounds.min[axis] < clip.min[axis]) polygon = Cut(polygon, axis, clip.min[axis], 1);
    if (bounds.max[axis] > clip.max[axis]) polygon = Cut(polygon, axis, clip.max[axis], -1);
  }
  if (polygon.size() >= 3) AddPolygon(polygon, slot);
}

void Batch::End() {
  occlusion_.Reset(Vec2(Screen::Width(), screenHeight_) * deviceScale_);
  std::vector<bool> hidden(pieces_.size());
  for (size_t i = pieces_.size(); i-- > 0;) {
    const Piece& piece = pieces_[i];
    hidden[i] = occlusion_.Hides(piece.bounds);
    if (!hidden[i] && piece.opaque && piece.rectangle) occlusion_.Add(piece.bounds);
  }
  const auto any = [](bool value) { return value; };
  if (std::ranges::any_of(hidden, any) || std::ranges::any_of(pieces_, &Piece::opaque) ||
      std::ranges::any_of(pieces_, &Piece::plain))
    PlanCalls(hidden);
}

void Batch::PlanCalls(const std::vector<bool>& hidden) {
  // The ways to draw a piece, and what a software rasteriser spends on a pixel of each, relative
  // to the first. Opaque pieces need not read what lies beneath them, plain ones need no texture.
  enum Way : uint8_t { kTexturedBlended, kTexturedOpaque, kPlainBlended, kPlainOpaque, kWays };
  constexpr std::array<float, kWays> kPixelCost{1, 0.92f, 0.38f, 0.3f};
  // What a call costs, as a share of the frame's pixels drawn the dearest way.
  constexpr float kCallCost = 0.01f;
  const float callCost = kCallCost * Screen::Width() * screenHeight_ * deviceScale_ * deviceScale_;
  const auto allows = [](const Piece& piece, Way way) {
    switch (way) {
      case kTexturedOpaque:
        return piece.opaque;
      case kPlainBlended:
        return piece.plain;
      case kPlainOpaque:
        return piece.plain && piece.opaque;
      default:
        return true;
    }
  };

  std::vector<size_t> shown;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (!hidden[i]) shown.push_back(i);
  }
  // For each piece and way, the least that the frame costs up to it drawn so, and the way of the
  // piece before it in that plan.
  std::vector<std::array<float, kWays>> least(shown.size());
  std::vector<std::array<Way, kWays>> before(shown.size());
  for (size_t n = 0; n < shown.size(); ++n) {
    const Piece& piece = pieces_[shown[n]];
    for (int w = 0; w < kWays; ++w) {
      const Way way = static_cast<Way>(w);
      float& cost = least[n][way];
      cost = n == 0 ? callCost : HUGE_VALF;
      for (int previous = 0; n > 0 && previous < kWays; ++previous) {
        // Textured pieces share a call on one page, plain ones on any.
        const bool joins =
            previous == way && (way >= kPlainBlended || pieces_[shown[n - 1]].page == piece.page);
        const float start = least[n - 1][previous] + (joins ? 0 : callCost);
        if (start < cost) {
          cost = start;
          before[n][way] = static_cast<Way>(previous);
        }
      }
      cost = allows(piece, way) ? cost + piece.area * kPixelCost[way] : HUGE_VALF;
    }
  }
  std::vector<Way> ways(shown.size());
  if (!shown.empty())
    ways.back() = static_cast<Way>(std::ranges::min_element(least.back()) - least.back().begin());
  for (size_t n = shown.size(); n-- > 1;) ways[n - 1] = before[n][ways[n]];

  const std::vector<int> all = std::exchange(indices_, {});
  indices_.reserve(all.size());
  calls_.clear();
  for (size_t n = 0; n < shown.size(); ++n) {
    const Piece& piece = pieces_[shown[n]];
    const Call call{ways[n] >= kPlainBlended ? kPlain : piece.page, indices_.size(), 0,
                    ways[n] == kTexturedBlended || ways[n] == kPlainBlended};
    if (calls_.empty() || calls_.back().page != call.page || calls_.back().blended != call.blended)
      calls_.push_back(call);
    const auto from = all.begin() + static_cast<ptrdiff_t>(piece.firstIndex);
    indices_.insert(indices_.end(), from, from + static_cast<ptrdiff_t>(piece.indexCount));
    calls_.back().indexCount = indices_.size() - calls_.back().firstIndex;
  }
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
  Rect bounds{Vec2(HUGE_VALF), Vec2(-HUGE_VALF)};
  bool opaque = slot.look.opaque;
  for (const Corner& corner : corners) {
    const DeviceVertex& vertex = vertices_.emplace_back(
        corner.position.x * deviceScale_, (screenHeight_ - corner.position.y) * deviceScale_,
        corner.color.ToBytes(), (slot.x + corner.uv.x * slot.width) / Atlas::kPageSide,
        (slot.y + corner.uv.y * slot.height) / Atlas::kPageSide);
    bounds = {glm::min(bounds.min, Vec2(vertex.x, vertex.y)),
              glm::max(bounds.max, Vec2(vertex.x, vertex.y))};
    opaque &= vertex.rgba[3] == 255;
  }
  const size_t firstIndex = indices_.size();
  for (int last = first + 2; last < static_cast<int>(vertices_.size()); ++last) {
    for (const int index : {first, last - 1, last}) indices_.push_back(index);
  }
  calls_.back().indexCount = indices_.size() - calls_.back().firstIndex;
  // A gradient keeps its texture: without one, a rasteriser may round its colours otherwise.
  const auto flat = [&](const DeviceVertex& vertex) {
    return vertex.rgba == vertices_[first].rgba;
  };
  const bool plain =
      slot.look.white && std::all_of(vertices_.begin() + first, vertices_.end(), flat);
  pieces_.push_back({slot.page, firstIndex, indices_.size() - firstIndex, Area(vertices_, first),
                     bounds, FillsBounds(vertices_, first, bounds), opaque, plain});
}

}  // namespace engine
