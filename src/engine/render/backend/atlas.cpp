#include "engine/render/backend/atlas.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/base/log.hpp"

namespace engine {
namespace {

constexpr int kBorders = 2;
constexpr int kMaxLevel = 3;
/// Bilinear filtering stays clean up to a little over two pixels in one.
constexpr float kMaxDensity = 2.3f;
/// Point textures up to this size are enlarged and share the smooth pages, which also evens out
/// their pixels at odd scales. Larger ones get a page with a point filter.
constexpr int kMaxEnlargedSide = 128;
constexpr int kMaxEnlargedResult = 512;
constexpr int kMostRowsAhead = Atlas::kPageSide * 3 / 4;

int LongSide(const Texture& texture) { return std::max(texture.Width(), texture.Height()); }

bool NeedsPointPage(const Texture& texture) {
  return texture.Filter() == TextureFilter::Point && LongSide(texture) > kMaxEnlargedSide;
}

int ChooseLevel(const Texture& texture, float density) {
  int level = 0;
  if (texture.Filter() == TextureFilter::Smooth) {
    for (; density > kMaxDensity && level < kMaxLevel; density /= 2) ++level;
  } else if (!NeedsPointPage(texture)) {
    for (int side = LongSide(texture) * 2; density < 0.9f && side <= kMaxEnlargedResult;
         side *= 2) {
      density *= 2;
      --level;
    }
  }
  return level;
}

uint64_t KeyOf(const Texture& texture, TextureVariant variant) {
  return texture.Id() << 8 | (variant.level + 16) << 2 | static_cast<int>(variant.form);
}

/// The largest rectangle about the middle pixel whose pixels are all clear, if it is large enough
/// to be worth leaving out; of bytes as `Look::Of` takes them.
Rect ClearMiddle(std::span<const uint8_t> bytes, Cell size) {
  constexpr int kSmallestSide = 16;
  // Of the texture's pixels.
  constexpr int kSmallestShare = 4;
  if (size.x < kSmallestSide || size.y < kSmallestSide) return {};
  const auto clear = [&](int x, int y) {
    const uint8_t* pixel = &bytes[4 * (static_cast<size_t>(y + 1) * (size.x + 2) + x + 1)];
    return (pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0;
  };
  const Cell middle = size / 2;
  if (!clear(middle.x, middle.y)) return {};
  // How far each column is clear both up and down from the middle row, or -1.
  std::vector<int> reach(size.x, -1);
  for (int x = 0; x < size.x; ++x) {
    if (!clear(x, middle.y)) continue;
    int& rows = reach[x] = 0;
    while (middle.y - rows > 0 && middle.y + rows + 1 < size.y && clear(x, middle.y - rows - 1) &&
           clear(x, middle.y + rows + 1))
      ++rows;
  }
  Rect best;
  int rows = size.y;
  for (int columns = 0; middle.x - columns >= 0 && middle.x + columns < size.x; ++columns) {
    rows = std::min({rows, reach[middle.x - columns], reach[middle.x + columns]});
    if (rows < 0) break;
    const Rect found{Vec2(middle - Cell(columns, rows)), Vec2(middle + Cell(columns, rows) + 1)};
    const Vec2 foundSize = found.Size();
    if (foundSize.x * foundSize.y > best.Size().x * best.Size().y) best = found;
  }
  const Vec2 bestSize = best.Size();
  return bestSize.x * bestSize.y * kSmallestShare >= static_cast<float>(size.x * size.y) ? best
                                                                                         : Rect{};
}

/// The clear middle of bytes as `Look::Of` takes them, whose middle pixel is clear, as points that
/// bilinear filtering can sample without reaching a pixel that is not clear.
std::shared_ptr<const Atlas::ClearShape> ClearShapeOf(std::span<const uint8_t> bytes, Cell size) {
  // Texels that filtering reaches on each side of a point, and rounding beyond that.
  constexpr float kFilterReach = 0.5f + 1.f / 16;
  constexpr float kStep = 1.f / 16;
  // Rows of the polygon between its middle and its top, and between its middle and its bottom.
  constexpr int kQuarterRows = 10;
  const auto clear = [&](int x, int y) {
    const uint8_t* pixel = &bytes[4 * (static_cast<size_t>(y + 1) * (size.x + 2) + x + 1)];
    return (pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0;
  };
  // Of each row, the clear pixels on either side of the middle column, from the first to past
  // the last; none where the middle pixel is not clear.
  const int middle = size.x / 2;
  std::vector<std::array<int, 2>> spans(size.y, {0, 0});
  for (int y = 0; y < size.y; ++y) {
    if (!clear(middle, y)) continue;
    auto& [first, end] = spans[y];
    for (first = middle; first > 0 && clear(first - 1, y);) --first;
    for (end = middle + 1; end < size.x && clear(end, y);) ++end;
  }
  // Where points on a row `y` may lie.
  const auto within = [&](float y) -> std::pair<float, float> {
    const int top = static_cast<int>(std::floor(y - kFilterReach));
    const int bottom = static_cast<int>(std::ceil(y + kFilterReach)) - 1;
    if (top < 0 || bottom >= size.y) return {1, 0};
    std::pair<float, float> found{-HUGE_VALF, HUGE_VALF};
    for (int row = top; row <= bottom; ++row) {
      found.first = std::max(found.first, static_cast<float>(spans[row][0]) + kFilterReach);
      found.second = std::min(found.second, static_cast<float>(spans[row][1]) - kFilterReach);
    }
    return found;
  };
  const auto holds = [&](float y) {
    const auto [left, right] = within(y);
    return left < right;
  };
  const float centre = static_cast<float>(size.y / 2) + 0.5f;
  if (!holds(centre)) return nullptr;
  float top = centre;
  float bottom = centre;
  while (holds(top - kStep)) top -= kStep;
  while (holds(bottom + kStep)) bottom += kStep;

  // Rows closer together where the sides turn faster, as on an ellipse.
  auto shape = std::make_shared<Atlas::ClearShape>();
  std::vector<Atlas::ClearShape::Row>& rows = shape->rows;
  for (int k = -kQuarterRows; k <= kQuarterRows; ++k) {
    const float turn =
        std::sin(static_cast<float>(k) / kQuarterRows * std::numbers::pi_v<float> / 2);
    const float y = centre + (turn < 0 ? centre - top : bottom - centre) * turn;
    const auto [left, right] = within(y);
    rows.push_back({y, left, right});
  }
  // Each side from one row to the next stays where points may lie, or its end on the row nearer
  // the middle, which is the wider, moves inwards until it does. That keeps the sides between
  // rows further out as they were, so one pass from the top and the bottom to the middle does.
  const auto fit = [&](size_t outer, size_t inner) {
    Atlas::ClearShape::Row& moving = rows[inner];
    for (float t = 0; t <= 1;) {
      const Atlas::ClearShape::Row& from = rows[outer];
      const auto [left, right] = within(std::lerp(from.y, moving.y, t));
      const bool leftOut = std::lerp(from.left, moving.left, t) < left;
      const bool rightOut = std::lerp(from.right, moving.right, t) > right;
      if (leftOut) moving.left += kStep;
      if (rightOut) moving.right -= kStep;
      if (!(moving.left < moving.right)) return;
      if (!leftOut && !rightOut) t += kStep;
    }
  };
  const size_t middleRow = rows.size() / 2;
  for (size_t k = 0; k < middleRow; ++k) fit(k, k + 1);
  for (size_t k = rows.size() - 1; k > middleRow; --k) fit(k, k - 1);
  // The top and bottom rows may have closed up.
  const auto closed = [](const Atlas::ClearShape::Row& row) { return !(row.left < row.right); };
  while (!rows.empty() && closed(rows.front())) rows.erase(rows.begin());
  while (!rows.empty() && closed(rows.back())) rows.pop_back();
  if (rows.size() < 2 || std::ranges::any_of(rows, closed)) return nullptr;
  return shape;
}

}  // namespace

void Atlas::BeginFrame() {
  const int inUse = PagesInUse();
  if (fresh_) pageAllowance_ = std::max(inUse, 1);
  fresh_ = inUse > pageAllowance_;
  if (!fresh_) return;
  for (Page& page : pages_) page.skyline.clear();
  entries_.clear();
  entryIndices_.clear();
  uploads_.clear();
  pass_ = NewPass();
}

uint64_t Atlas::NewPass() {
  static std::atomic<uint64_t> lastPass = 0;
  return ++lastPass;
}

void Atlas::SetPaintingAhead(bool ahead, std::span<const int> rowsHeld) {
  ahead_ = ahead;
  rowsHeld_.assign(rowsHeld.begin(), rowsHeld.end());
}

const Atlas::Slot& Atlas::Place(const Texture& texture, float density, TextureForm form) {
  // Of a texture that finds no room.
  static const Slot kNowhere{};
  const TextureVariant variant{ChooseLevel(texture, density), form};
  const uint64_t key = KeyOf(texture, variant);
  // Mostly a texture is placed as it was in the frame before, which its mark tells at once.
  Texture::AtlasMark& mark = texture.data_->mark;
  const bool marked = mark.pass == pass_ && mark.key == key;
  bool isNew = false;
  if (!marked) {
    const auto [found, added] = entryIndices_.try_emplace(key, entries_.size());
    if (added) {
      const auto slot =
          Allocate(NeedsPointPage(texture) ? TextureFilter::Point : TextureFilter::Smooth,
                   variant.Scaled(texture.Width()), variant.Scaled(texture.Height()));
      if (!slot) {
        entryIndices_.erase(found);
        return kNowhere;
      }
      entries_.push_back({*slot, texture.Version()});
      isNew = true;
    }
    mark = {pass_, key, found->second};
  }
  Entry& entry = entries_[mark.entry];
  if (isNew || entry.version != texture.Version()) {
    entry.version = texture.Version();
    entry.slot.look = {};
    const auto [pending, added] = uploads_.try_emplace(key, Upload{texture, variant, entry.slot});
    // Bytes made ahead are of an older version.
    if (!added) {
      pending->second.bytes.clear();
      pending->second.look.reset();
    }
  }
  return entry.slot;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
  std::vector<Upload> uploads;
  uploads.reserve(uploads_.size());
  for (auto& [key, upload] : uploads_) uploads.push_back(std::move(upload));
  uploads_.clear();
  return uploads;
}

void Atlas::PrepareUploads() {
  for (auto& [key, upload] : uploads_) {
    if (!upload.bytes.empty()) continue;
    Guarded([&] {
      upload.bytes = Resample(upload.texture.Read(), upload.variant);
      upload.look = Look::Of(upload.bytes, {upload.slot.width, upload.slot.height});
    });
  }
}

Atlas::Look Atlas::Look::Of(std::span<const uint8_t> bytes, Cell size) {
  constexpr int kPixelBytes = 4;
  constexpr uint8_t kFull = 255;
  Look look{.opaque = true, .white = true, .whiteShades = true};
  for (size_t i = 0; i + kPixelBytes <= bytes.size(); i += kPixelBytes) {
    look.opaque &= bytes[i + 3] == kFull;
    look.white &= bytes[i] == kFull && bytes[i + 1] == kFull && bytes[i + 2] == kFull;
    look.whiteShades &=
        bytes[i] == bytes[i + 3] && bytes[i + 1] == bytes[i + 3] && bytes[i + 2] == bytes[i + 3];
  }
  look.white &= look.opaque;
  if (!look.opaque &&
      bytes.size() == static_cast<size_t>(kPixelBytes) * (size.x + 2) * (size.y + 2))
    look.hole = ClearMiddle(bytes, size);
  if (!look.hole.IsEmpty() && look.whiteShades) look.clear = ClearShapeOf(bytes, size);
  return look;
}

void Atlas::Describe(const Upload& upload, Look look) {
  const auto found = entryIndices_.find(KeyOf(upload.texture, upload.variant));
  if (found == entryIndices_.end()) return;
  Entry& entry = entries_[found->second];
  if (entry.version != upload.texture.Version()) return;
  entry.slot.look = look;
}

std::optional<Atlas::Slot> Atlas::Allocate(TextureFilter filter, int width, int height) {
  for (size_t index = 0;; ++index) {
    if (index == pages_.size()) {
      if (ahead_) return std::nullopt;
      pages_.push_back({filter});
    }
    Page& page = pages_[index];
    if (page.filter != filter || (ahead_ && !page.InUse())) continue;
    const int held = index < rowsHeld_.size() ? rowsHeld_[index] : 0;
    // Painting ahead leaves an eighth of the rows held to what is shown, which has room there
    // before and while a device makes the page higher, and a quarter of a whole page, so that
    // filling it does not make the pages start afresh soon after.
    const int rows = ahead_ ? std::min(held - held / 8, kMostRowsAhead) : kPageSide;
    if (const auto slot = page.Allocate(static_cast<int>(index), width, height, rows)) return *slot;
  }
}

int64_t Atlas::CoveredTexels(int page) const {
  if (page < 0 || page >= static_cast<int>(pages_.size())) return 0;
  int64_t covered = 0;
  for (const Span& span : pages_[page].skyline) covered += int64_t{span.y} * span.width;
  return covered;
}

int Atlas::PagesInUse() const {
  return static_cast<int>(
      std::ranges::count_if(pages_, [](const Page& page) { return page.InUse(); }));
}

std::optional<Atlas::Slot> Atlas::Page::Allocate(int index, int width, int height, int rows) {
  const int outerWidth = width + kBorders;
  const int outerHeight = height + kBorders;
  if (skyline.empty()) skyline.push_back({0, 0, kPageSide});

  size_t bestSpan = skyline.size();
  int bestY = kPageSide;
  for (size_t first = 0; first < skyline.size(); ++first) {
    const int x = skyline[first].x;
    if (x + outerWidth > kPageSide) break;
    int y = 0;
    for (size_t span = first; span < skyline.size() && skyline[span].x < x + outerWidth; ++span)
      y = std::max(y, skyline[span].y);
    if (y + outerHeight <= rows && y < bestY) {
      bestSpan = first;
      bestY = y;
    }
  }
  if (bestSpan == skyline.size()) return std::nullopt;

  // The new span covers the texture's columns; what is left of the last span it covers stays.
  const int left = skyline[bestSpan].x;
  const int right = left + outerWidth;
  size_t end = bestSpan;
  while (end < skyline.size() && skyline[end].x + skyline[end].width <= right) ++end;
  if (end < skyline.size() && skyline[end].x < right) {
    skyline[end].width -= right - skyline[end].x;
    skyline[end].x = right;
  }
  const auto at = skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(bestSpan),
                                skyline.begin() + static_cast<std::ptrdiff_t>(end));
  skyline.insert(at, Span{left, bestY + outerHeight, outerWidth});
  // Neighbours at the same height become one, so that the skyline stays short.
  for (size_t span = 1; span < skyline.size();) {
    if (skyline[span - 1].y == skyline[span].y) {
      skyline[span - 1].width += skyline[span].width;
      skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(span));
    } else {
      ++span;
    }
  }
  return Slot{index, left + 1, bestY + 1, width, height};
}

}  // namespace engine
