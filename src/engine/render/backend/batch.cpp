#include "engine/render/backend/batch.hpp"

#include "engine/render/screen.hpp"

namespace engine {
namespace {

/// Whether two polygons within these bounds, in device pixels, may change one pixel.
bool MayShareAPixel(const Rect& a, const Rect& b) {
  const Occlusion::Span first = Occlusion::Centres(a, Occlusion::kEdgeSlack);
  const Occlusion::Span second = Occlusion::Centres(b, Occlusion::kEdgeSlack);
  return first.first.x <= second.last.x && second.first.x <= first.last.x &&
         first.first.y <= second.last.y && second.first.y <= first.last.y;
}

using Corner = Batch::Corner;

/// A polygon cut from a quad. Each of the four cuts of a convex one adds a corner at most, and can
/// never more than double them, even where rounding leaves it not quite convex.
struct Polygon {
  static constexpr size_t kMost = 4 << 4;

  std::array<Corner, kMost> corners;
  size_t size = 0;

  std::span<const Corner> Corners() const { return {corners.data(), size}; }
};

/// What `polygon` has above `limit` on an axis when `side` is 1, or below it when `side` is -1.
void Cut(const Polygon& polygon, int axis, float limit, float side, Polygon& kept) {
  kept.size = 0;
  for (size_t i = 0; i < polygon.size; ++i) {
    const Corner& from = polygon.corners[i];
    const Corner& to = polygon.corners[(i + 1) % polygon.size];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.corners[kept.size++] = from;
    if ((fromDepth < 0) == (toDepth < 0)) continue;
    // From the corner kept, whichever way round the edge runs: the opposite sides of an upright
    // rectangle run opposite ways, and so come out with the same new corners, and a rasteriser
    // still takes the piece for a rectangle.
    const bool fromKept = fromDepth >= 0;
    const Corner& in = fromKept ? from : to;
    const Corner& out = fromKept ? to : from;
    const float inDepth = fromKept ? fromDepth : toDepth;
    const float t = inDepth / (inDepth - (fromKept ? toDepth : fromDepth));
    kept.corners[kept.size++] = {Lerp(in.position, out.position, t), Lerp(in.uv, out.uv, t),
                                 Lerp(in.color, out.color, t)};
  }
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

/// What the polygon from `first` to the end fills all of, if it has four corners that each lie
/// within a sliver of a corner of `bounds`, in turn round them: a quad cut at a clip that lies
/// across it is one, wherever the cut rounds its new corners off the clip's edge. Each edge then
/// keeps within the sliver of a side, so the polygon fills `bounds` less that much on every side.
std::optional<Rect> Fills(std::span<const Batch::DeviceVertex> vertices, size_t first,
                          const Rect& bounds) {
  constexpr size_t kCorners = 4;
  // Far more than the rounding of a cut, far less than a pixel.
  constexpr float kMostAstray = 1.f / 64;
  if (vertices.size() - first != kCorners) return std::nullopt;
  // Of each corner, the corner of the bounds nearest to it: low or high along each axis.
  std::array<glm::bvec2, kCorners> high{};
  float astray = 0;
  for (size_t i = 0; i < kCorners; ++i) {
    const Vec2 corner(vertices[first + i].x, vertices[first + i].y);
    if (glm::any(glm::isnan(corner))) return std::nullopt;
    const Vec2 toLow = glm::abs(corner - bounds.min);
    const Vec2 toHigh = glm::abs(corner - bounds.max);
    high[i] = glm::greaterThan(toLow, toHigh);
    astray = std::max({astray, std::min(toLow.x, toHigh.x), std::min(toLow.y, toHigh.y)});
  }
  if (astray > kMostAstray) return std::nullopt;
  for (size_t i = 0; i < kCorners; ++i) {
    // The next lies along a side, the one after across the bounds.
    const glm::bvec2 next = glm::notEqual(high[(i + 1) % kCorners], high[i]);
    const glm::bvec2 opposite = glm::notEqual(high[(i + 2) % kCorners], high[i]);
    if (next.x == next.y || !opposite.x || !opposite.y) return std::nullopt;
  }
  const Rect inner{bounds.min + astray, bounds.max - astray};
  if (inner.min.x >= inner.max.x || inner.min.y >= inner.max.y) return std::nullopt;
  return inner;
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
  backgroundShows_ = true;
  // Where the target shows all of the screen along an axis, the screen's own edge.
  const Vec2 screen(Screen::Width(), screenHeight);
  const Vec2 shown =
      glm::mix(target_ / deviceScale, screen, glm::greaterThanEqual(target_, screen * deviceScale));
  shown_ = {{0, screenHeight - shown.y}, {shown.x, screenHeight}};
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
  const Rect kept = clip.Intersection(shown_);
  if (bounds.Intersection(kept) == bounds) return AddPolygon(corners, slot);
  // Kept for their room: made afresh, their corners would be filled in each time.
  static thread_local std::array<Polygon, 2> polygons;
  Polygon* polygon = &polygons[0];
  Polygon* spare = &polygons[1];
  std::ranges::copy(corners, polygon->corners.begin());
  polygon->size = corners.size();
  const auto cut = [&](int axis, float limit, float side) {
    Cut(*polygon, axis, limit, side, *spare);
    std::swap(polygon, spare);
  };
  for (const int axis : {0, 1}) {
    if (bounds.min[axis] < kept.min[axis]) cut(axis, kept.min[axis], 1);
    if (bounds.max[axis] > kept.max[axis]) cut(axis, kept.max[axis], -1);
  }
  if (polygon->size >= 3) AddPolygon(polygon->Corners(), slot, true);
}

void Batch::End() {
  const Vec2 frame = Vec2(Screen::Width(), screenHeight_) * deviceScale_;
  occlusion_.Reset(frame);
  std::vector<bool>& hidden = hidden_;
  hidden.assign(pieces_.size(), false);
  for (size_t i = pieces_.size(); i-- > 0;) {
    const Piece& piece = pieces_[i];
    hidden[i] = occlusion_.Hides(piece.bounds);
    if (!hidden[i] && piece.opaque && piece.filled) occlusion_.Add(*piece.filled);
  }
  backgroundShows_ = !occlusion_.Hides({Vec2(0), frame});
  if (backgroundShows_) LeaveOutBackground(hidden);
  const auto any = [](bool value) { return value; };
  const auto holed = [](const Piece& piece) { return !piece.hole.IsEmpty(); };
  if (std::ranges::any_of(hidden, any) || std::ranges::any_of(pieces_, &Piece::opaque) ||
      std::ranges::any_of(pieces_, &Piece::plain) || std::ranges::any_of(pieces_, holed) ||
      calls_.size() > 1)
    PlanCalls(hidden);
}

void Batch::LeaveOutBackground(std::vector<bool>& hidden) const {
  // As a device clears to it.
  std::array<uint8_t, 4> background = background_.ToBytes();
  background[3] = 255;
  const auto ofBackground = [&](const Piece& piece) {
    return piece.plain && piece.opaque && vertices_[indices_[piece.firstIndex]].rgba == background;
  };
  // Each is compared with all that are drawn before it, so only so many are.
  constexpr int kMostLookedAt = 64;
  int looked = 0;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& piece = pieces_[i];
    if (hidden[i] || !ofBackground(piece)) continue;
    if (++looked > kMostLookedAt) return;
    bool over = false;
    for (size_t below = 0; below < i && !over; ++below)
      over = !hidden[below] && !ofBackground(pieces_[below]) &&
             MayShareAPixel(pieces_[below].bounds, piece.bounds);
    hidden[i] = !over;
  }
}

void Batch::PlanCalls(const std::vector<bool>& hidden) {
  // What a software rasteriser spends on a pixel of each way, relative to the first.
  constexpr std::array<float, kWays> kPixelCost{1, 0.92f, 0.38f, 0.3f};
  // What a call costs, as a share of the frame's pixels drawn the dearest way.
  constexpr float kCallCost = 0.01f;
  // Pieces of other pages that a piece may pass to join one of its own.
  constexpr size_t kMostPassed = 32;
  const float callCost = kCallCost * Screen::Width() * screenHeight_ * deviceScale_ * deviceScale_;
  // A piece with a hole has calls of its own.
  const auto alone = [](const Piece& piece) { return !piece.hole.IsEmpty(); };
  const auto allows = [&](const Piece& piece, Way way) {
    if (alone(piece)) return way == kTexturedBlended;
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

  std::vector<size_t>& shown = plan_.shown;
  shown.clear();
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (hidden[i]) continue;
    // A textured piece goes on right after the last one of its page, so that they share a call,
    // if none of those it passes may touch its pixels: its place among them changes nothing.
    size_t at = shown.size();
    const Piece& piece = pieces_[i];
    for (size_t back = shown.size(), passed = 0; !alone(piece) && back-- > 0;) {
      const Piece& earlier = pieces_[shown[back]];
      if (earlier.page == piece.page && !alone(earlier)) {
        at = back + 1;
        break;
      }
      if (++passed > kMostPassed || MayShareAPixel(earlier.bounds, piece.bounds)) break;
    }
    shown.insert(shown.begin() + static_cast<ptrdiff_t>(at), i);
  }
  // For each piece and way, the least that the frame costs up to it drawn so, and the way of the
  // piece before it in that plan.
  auto& least = plan_.least;
  auto& before = plan_.before;
  least.resize(shown.size());
  before.assign(shown.size(), {});
  for (size_t n = 0; n < shown.size(); ++n) {
    const Piece& piece = pieces_[shown[n]];
    // Textured pieces share a call on one page, plain ones on any.
    bool joinsPlain = false;
    bool joinsTextured = false;
    if (n > 0) {
      const Piece& last = pieces_[shown[n - 1]];
      joinsPlain = !alone(piece) && !alone(last);
      joinsTextured = joinsPlain && last.page == piece.page;
    }
    const std::array<float, kWays> costBefore = n > 0 ? least[n - 1] : std::array<float, kWays>{};
    for (int w = 0; w < kWays; ++w) {
      const Way way = static_cast<Way>(w);
      float cost = n == 0 ? callCost : HUGE_VALF;
      const bool joins = way >= kPlainBlended ? joinsPlain : joinsTextured;
      for (int previous = 0; n > 0 && previous < kWays; ++previous) {
        const float start = costBefore[previous] + (joins && previous == way ? 0 : callCost);
        if (start < cost) {
          cost = start;
          before[n][way] = static_cast<Way>(previous);
        }
      }
      least[n][way] = allows(piece, way) ? cost + piece.area * kPixelCost[way] : HUGE_VALF;
    }
  }
  auto& ways = plan_.ways;
  ways.resize(shown.size());
  if (!shown.empty())
    ways.back() = static_cast<Way>(std::ranges::min_element(least.back()) - least.back().begin());
  for (size_t n = shown.size(); n-- > 1;) ways[n - 1] = before[n][ways[n]];

  std::vector<int>& all = plan_.indices;
  all.swap(indices_);
  indices_.clear();
  calls_.clear();
  for (size_t n = 0; n < shown.size(); ++n) {
    const Piece& piece = pieces_[shown[n]];
    if (alone(piece)) {
      AddAroundHole(piece, all);
      continue;
    }
    const Call call{ways[n] >= kPlainBlended ? kPlain : piece.page, indices_.size(), 0,
                    ways[n] == kTexturedBlended || ways[n] == kPlainBlended};
    if (calls_.empty() || calls_.back().page != call.page ||
        calls_.back().blended != call.blended || calls_.back().clip || calls_.back().picture)
      calls_.push_back(call);
    const auto from = all.begin() + static_cast<ptrdiff_t>(piece.firstIndex);
    indices_.insert(indices_.end(), from, from + static_cast<ptrdiff_t>(piece.indexCount));
    calls_.back().indexCount = indices_.size() - calls_.back().firstIndex;
  }
}

void Batch::AddAroundHole(const Piece& piece, std::span<const int> indices) {
  if (piece.clear) return AddAroundClearShape(piece, indices);
  const Cell frame(glm::ceil(Vec2(Screen::Width(), screenHeight_) * deviceScale_));
  Occlusion::Span touched = Occlusion::Centres(piece.bounds, Occlusion::kEdgeSlack);
  touched = {glm::max(touched.first, 0), glm::min(touched.last, frame)};
  const Occlusion::Span& hole = piece.hole;
  const std::array<Occlusion::Span, 4> around{{
      {touched.first, {touched.last.x, hole.first.y - 1}},
      {{touched.first.x, hole.last.y + 1}, touched.last},
      {{touched.first.x, hole.first.y}, {hole.first.x - 1, hole.last.y}},
      {{hole.last.x + 1, hole.first.y}, {touched.last.x, hole.last.y}},
  }};
  for (const Occlusion::Span& clip : around) {
    if (clip.IsEmpty()) continue;
    const Call::Run run{indices_.size(), piece.indexCount};
    calls_.push_back({piece.page, run.firstIndex, run.indexCount, true, clip,
                      piece.whiteShades ? std::optional(run) : std::nullopt});
    const auto from = indices.begin() + static_cast<ptrdiff_t>(piece.firstIndex);
    indices_.insert(indices_.end(), from, from + static_cast<ptrdiff_t>(piece.indexCount));
  }
}

void Batch::AddAroundClearShape(const Piece& piece, std::span<const int> indices) {
  const Rect& bounds = piece.bounds;
  const auto onFrame = [&](int axis, float texel) {
    const Vec2 edges = piece.texels[axis];
    return bounds.min[axis] +
           (texel - edges.x) / (edges.y - edges.x) * (bounds.max[axis] - bounds.min[axis]);
  };
  // The page at the rectangle's edges, along each axis.
  const std::span<const int> run = indices.subspan(piece.firstIndex, piece.indexCount);
  const std::array<uint8_t, 4> colour = vertices_[run.front()].rgba;
  std::array<Vec2, 2> page{};
  for (const int index : run) {
    const DeviceVertex& vertex = vertices_[index];
    page[0][vertex.x == bounds.min.x ? 0 : 1] = vertex.u;
    page[1][vertex.y == bounds.min.y ? 0 : 1] = vertex.v;
  }
  const auto add = [&](float x, float y) {
    const auto along = [&](int axis, float position) {
      return std::lerp(page[axis].x, page[axis].y,
                       (position - bounds.min[axis]) / (bounds.max[axis] - bounds.min[axis]));
    };
    vertices_.push_back({x, y, colour, along(0, x), along(1, y)});
    return static_cast<int>(vertices_.size() - 1);
  };
  // Each row of the shape on the frame, with the rectangle's sides beside it, from the top.
  struct Row {
    float y;
    int outerLeft, left, right, outerRight;
  };
  std::vector<Row> rows;
  for (const Atlas::ClearShape::Row& row : piece.clear->rows) {
    const float y = onFrame(1, row.y);
    const float left = onFrame(0, row.left);
    const float right = onFrame(0, row.right);
    rows.push_back({y, add(bounds.min.x, y), add(std::min(left, right), y),
                    add(std::max(left, right), y), add(bounds.max.x, y)});
  }
  if (rows.front().y > rows.back().y) std::ranges::reverse(rows);

  const size_t firstIndex = indices_.size();
  const auto quad = [&](int a, int b, int c, int d) {
    for (const int index : {a, b, c, a, c, d}) indices_.push_back(index);
  };
  quad(add(bounds.min.x, bounds.min.y), add(bounds.max.x, bounds.min.y), rows.front().outerRight,
       rows.front().outerLeft);
  for (size_t k = 0; k + 1 < rows.size(); ++k) {
    const Row& above = rows[k];
    const Row& below = rows[k + 1];
    // Upright rectangles, which a software rasteriser fills the cheaper way: each side reaches
    // into the shape as far as the row of the two that lies further in, which adds only pixels
    // that the copy holds clear and so leaves as they are.
    const float left = std::max(vertices_[above.left].x, vertices_[below.left].x);
    const float right = std::min(vertices_[above.right].x, vertices_[below.right].x);
    if (left < right) {
      const float top = vertices_[above.left].y;
      const float bottom = vertices_[below.left].y;
      const int topLeft = add(left, top);
      const int bottomLeft = add(left, bottom);
      quad(above.outerLeft, topLeft, bottomLeft, below.outerLeft);
      const int topRight = add(right, top);
      const int bottomRight = add(right, bottom);
      quad(topRight, above.outerRight, below.outerRight, bottomRight);
      continue;
    }
    quad(above.outerLeft, above.left, below.left, below.outerLeft);
    quad(above.right, above.outerRight, below.outerRight, below.right);
  }
  quad(rows.back().outerLeft, rows.back().outerRight, add(bounds.max.x, bounds.max.y),
       add(bounds.min.x, bounds.max.y));
  const Call::Run whole{indices_.size(), piece.indexCount};
  indices_.insert(indices_.end(), run.begin(), run.end());
  calls_.push_back(
      {piece.page, firstIndex, whole.firstIndex - firstIndex, true, std::nullopt, whole});
}

Occlusion::Span Batch::HoleOf(const Rect& bounds, size_t first, const Atlas::Slot& slot,
                              std::array<Vec2, 2>& texels) const {
  // Of the frame, for three more calls to be worth it.
  constexpr float kLeastShare = 1.f / 8;
  // Texels that bilinear filtering reaches on each side of a point, and rounding beyond that.
  constexpr float kFilterReach = 0.5f + 1.f / 16;
  const Occlusion::Span none{Cell(0), Cell(-1)};
  const Vec2 frame = Vec2(Screen::Width(), screenHeight_) * deviceScale_;
  const Rect shown = bounds.Intersection({Vec2(0), frame});
  if (slot.look.hole.IsEmpty() || shown.IsEmpty() ||
      shown.Size().x * shown.Size().y < kLeastShare * frame.x * frame.y)
    return none;

  // Along each axis, the texture's pixel at the low and at the high edge of the rectangle: an
  // upright picture has one for each.
  texels = {Vec2(NAN), Vec2(NAN)};
  for (const DeviceVertex& corner : std::span(vertices_).subspan(first)) {
    const Vec2 texel = Vec2(corner.u, corner.v) * static_cast<float>(Atlas::kPageSide) -
                       Vec2(static_cast<float>(slot.x), static_cast<float>(slot.y));
    const Vec2 position(corner.x, corner.y);
    for (const int axis : {0, 1}) {
      float& edge = position[axis] == bounds.min[axis] ? texels[axis].x : texels[axis].y;
      if (!std::isnan(edge) && edge != texel[axis]) return none;
      edge = texel[axis];
    }
  }
  Rect clear;
  for (const int axis : {0, 1}) {
    const Vec2 edges = texels[axis];
    const float low = slot.look.hole.min[axis] + kFilterReach;
    const float high = slot.look.hole.max[axis] - kFilterReach;
    if (!(low < high) || !(edges.x != edges.y)) return none;
    const auto position = [&](float texel) {
      return bounds.min[axis] +
             (texel - edges.x) / (edges.y - edges.x) * (bounds.max[axis] - bounds.min[axis]);
    };
    clear.min[axis] = std::min(position(low), position(high));
    clear.max[axis] = std::max(position(low), position(high));
  }
  const Occlusion::Span hole = Occlusion::Centres(clear, -Occlusion::kEdgeSlack);
  return hole.IsEmpty() ? none : hole;
}

bool Batch::RepeatsKept() const {
  if (background_ != kept_.background || calls_.size() != kept_.calls.size()) return false;
  // Only the corners that the calls draw count: those of pictures hidden wholly, such as the world
  // under a curtain, may move or come and go unseen.
  for (size_t c = 0; c < calls_.size(); ++c) {
    const Call& call = calls_[c];
    const Call& kept = kept_.calls[c];
    if (call.page != kept.page || call.indexCount != kept.indexCount ||
        call.blended != kept.blended || call.clip != kept.clip)
      return false;
    for (size_t i = 0; i < call.indexCount; ++i) {
      if (vertices_[indices_[call.firstIndex + i]] !=
          kept_.vertices[kept_.indices[kept.firstIndex + i]])
        return false;
    }
  }
  return true;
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

void Batch::AddPolygon(std::span<const Corner> corners, const Atlas::Slot& slot, bool cut) {
  // Far more than the rounding of a cut, far less than a pixel.
  constexpr float kSliver = 1.f / 64;
  const Vec2 frame = glm::min(Vec2(Screen::Width(), screenHeight_) * deviceScale_, target_);
  const auto onEdges = [&](Vec2& position) {
    for (const int axis : {0, 1}) {
      for (const float edge : {0.f, frame[axis]}) {
        if (std::abs(position[axis] - edge) < kSliver) position[axis] = edge;
      }
    }
  };
  if (calls_.empty() || calls_.back().page != slot.page)
    calls_.push_back({slot.page, indices_.size(), 0});
  const size_t first = vertices_.size();
  vertices_.resize(first + corners.size());
  DeviceVertex* vertex = &vertices_[first];
  Rect bounds{Vec2(HUGE_VALF), Vec2(-HUGE_VALF)};
  bool opaque = slot.look.opaque;
  for (const Corner& corner : corners) {
    // Worked out before they are stored, so that the bounds need not read them back.
    Vec2 position(corner.position.x * deviceScale_,
                  (screenHeight_ - corner.position.y) * deviceScale_);
    if (cut) onEdges(position);
    *vertex++ = {position.x, position.y, corner.color.ToBytes(),
                 (slot.x + corner.uv.x * slot.width) / Atlas::kPageSide,
                 (slot.y + corner.uv.y * slot.height) / Atlas::kPageSide};
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
    opaque &= vertex[-1].rgba[3] == 255;
  }
  const size_t firstIndex = indices_.size();
  const int firstCorner = static_cast<int>(first);
  const int end = static_cast<int>(vertices_.size());
  // An odd number of triangles gets one more, of no area, so that each quad after it starts six
  // indices after the one before: a software rasteriser takes two triangles in step for a
  // rectangle, which it fills far more cheaply.
  const size_t triangles = corners.size() - 2;
  indices_.resize(firstIndex + 3 * (triangles + triangles % 2));
  int* index = &indices_[firstIndex];
  for (int last = firstCorner + 2; last < end; ++last) {
    *index++ = firstCorner;
    *index++ = last - 1;
    *index++ = last;
  }
  if (triangles % 2 != 0) std::fill_n(index, 3, firstCorner);
  calls_.back().indexCount = indices_.size() - calls_.back().firstIndex;
  // A gradient keeps its texture: without one, a rasteriser may round its colours otherwise.
  const auto flat = [&](const DeviceVertex& corner) {
    return corner.rgba == vertices_[first].rgba;
  };
  const bool oneColour =
      std::all_of(vertices_.begin() + static_cast<ptrdiff_t>(first), vertices_.end(), flat);
  const bool rectangle = FillsBounds(vertices_, first, bounds);
  std::array<Vec2, 2> texels{};
  Piece& piece = pieces_.emplace_back(
      slot.page, firstIndex, indices_.size() - firstIndex, Area(vertices_, first), bounds,
      Fills(vertices_, first, bounds), opaque, slot.look.white && oneColour,
      rectangle ? HoleOf(bounds, first, slot, texels) : Occlusion::Span{Cell(0), Cell(-1)},
      slot.look.whiteShades);
  // The shape must lie within the part of the texture that the piece shows.
  const auto within = [&](const Atlas::ClearShape& shape) {
    const auto inside = [&](int axis, float texel) {
      return texel > std::min(texels[axis].x, texels[axis].y) &&
             texel < std::max(texels[axis].x, texels[axis].y);
    };
    return std::ranges::all_of(shape.rows, [&](const Atlas::ClearShape::Row& row) {
      return inside(1, row.y) && inside(0, row.left) && inside(0, row.right);
    });
  };
  if (!piece.hole.IsEmpty() && piece.whiteShades && oneColour && slot.look.clear &&
      within(*slot.look.clear)) {
    piece.clear = slot.look.clear.get();
    piece.texels = texels;
  }
}

}  // namespace engine
