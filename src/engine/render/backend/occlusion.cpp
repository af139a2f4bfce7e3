#include "engine/render/backend/occlusion.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kWordBits = 64;
/// Beyond any frame, and well within an int.
constexpr float kFarthest = 1e6f;

/// The bits from `first` to `last` of a word, both within it.
uint64_t Bits(int first, int last) {
  const uint64_t upTo = last == kWordBits - 1 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
  return upTo & ~((uint64_t{1} << first) - 1);
}

/// The words of a row that hold the pixels `first` to `last`, and the bits of those pixels in the
/// first and in the last of them; those between are whole.
struct Words {
  Words(int first, int last)
      : begin(first / kWordBits),
        end(last / kWordBits),
        firstMask(Bits(first % kWordBits, begin == end ? last % kWordBits : kWordBits - 1)),
        lastMask(Bits(begin == end ? first % kWordBits : 0, last % kWordBits)) {}

  bool AllSet(const uint64_t* row) const {
    if ((row[begin] & firstMask) != firstMask) return false;
    for (int word = begin + 1; word < end; ++word) {
      if (row[word] != ~uint64_t{0}) return false;
    }
    return (row[end] & lastMask) == lastMask;
  }

  /// Whether they are all set in `row` or in `band`.
  bool AllSet(const uint64_t* row, const uint64_t* band) const {
    if (((row[begin] | band[begin]) & firstMask) != firstMask) return false;
    for (int word = begin + 1; word < end; ++word) {
      if ((row[word] | band[word]) != ~uint64_t{0}) return false;
    }
    return ((row[end] | band[end]) & lastMask) == lastMask;
  }

  void Set(uint64_t* row) const {
    row[begin] |= firstMask;
    for (int word = begin + 1; word < end; ++word) row[word] = ~uint64_t{0};
    row[end] |= lastMask;
  }

  int begin, end;
  uint64_t firstMask, lastMask;
};

bool HasNaN(const Rect& rect) {
  return glm::any(glm::isnan(rect.min)) || glm::any(glm::isnan(rect.max));
}

}  // namespace

void Occlusion::Reset(Vec2 size) {
  // A pixel more than the size rounds to, in case the device's frame is that much larger.
  const Cell cells = Cell(glm::ceil(glm::clamp(size, 0.f, kFarthest))) + 1;
  std::ranges::fill(bands_, 0);
  if (cells == size_) {
    // Most rows are painted a band at a time, and so were never set.
    for (const int y : rowsSet_) std::fill_n(&painted_[stride_ * y], stride_, 0);
    for (const int y : rowsSet_) rowIsSet_[y] = false;
    rowsSet_.clear();
    return;
  }
  size_ = cells;
  stride_ = static_cast<size_t>(size_.x + kWordBits - 1) / kWordBits;
  painted_.assign(stride_ * size_.y, 0);
  bands_.assign(stride_ * ((size_.y + kBandRows - 1) / kBandRows), 0);
  rowIsSet_.assign(size_.y, false);
  rowsSet_.clear();
}

bool Occlusion::Hides(const Rect& bounds) const {
  const Span touched = OnFrame(bounds, kEdgeSlack);
  if (touched.IsEmpty()) return true;
  const Words words(touched.first.x, touched.last.x);
  for (int y = touched.first.y; y <= touched.last.y;) {
    const int bandEnd = std::min(y + kBandRows, size_.y);
    if (y % kBandRows == 0 && bandEnd - 1 <= touched.last.y) {
      if (!words.AllSet(&bands_[stride_ * (y / kBandRows)])) return false;
      y = bandEnd;
    } else {
      if (!words.AllSet(&painted_[stride_ * y], &bands_[stride_ * (y / kBandRows)])) return false;
      ++y;
    }
  }
  return true;
}

void Occlusion::Add(const Rect& rectangle) {
  if (HasNaN(rectangle)) return;
  const Span filled = OnFrame(rectangle, -kEdgeSlack);
  if (filled.IsEmpty()) return;
  const Words words(filled.first.x, filled.last.x);
  for (int band = filled.first.y / kBandRows; band <= filled.last.y / kBandRows; ++band) {
    const int top = band * kBandRows;
    const int end = std::min(top + kBandRows, size_.y);
    uint64_t* const bandBits = &bands_[stride_ * band];
    // A band that the rectangle paints all of needs no rows.
    if (top >= filled.first.y && end - 1 <= filled.last.y) {
      words.Set(bandBits);
      continue;
    }
    for (int y = std::max(top, filled.first.y); y <= std::min(end - 1, filled.last.y); ++y) {
      words.Set(&painted_[stride_ * y]);
      if (!rowIsSet_[y]) {
        rowIsSet_[y] = true;
        rowsSet_.push_back(y);
      }
    }
    // The band gains what its rows now all paint.
    for (int word = words.begin; word <= words.end; ++word) {
      uint64_t all = ~uint64_t{0};
      for (int y = top; y < end; ++y) all &= painted_[stride_ * y + word];
      bandBits[word] |= all;
    }
  }
}

Occlusion::Span Occlusion::Centres(const Rect& rect, float margin) {
  return {Cell(glm::ceil(rect.min - margin - 0.5f)), Cell(glm::floor(rect.max + margin - 0.5f))};
}

Occlusion::Span Occlusion::OnFrame(const Rect& rect, float margin) const {
  // Of a polygon whose corners are not all numbers, nothing can be told.
  if (HasNaN(rect)) return {Cell(0), size_ - 1};
  const Rect near{glm::clamp(rect.min, Vec2(-2), Vec2(size_ + 2)),
                  glm::clamp(rect.max, Vec2(-2), Vec2(size_ + 2))};
  const Span span = Centres(near, margin);
  return {glm::max(span.first, 0), glm::min(span.last, size_ - 1)};
}

}  // namespace engine
