#include "engine/render/backend/atlas.hpp"

#include <algorithm>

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

}  // namespace

void Atlas::BeginFrame() {
  const int inUse = PagesInUse();
  if (fresh_) pageAllowance_ = std::max(inUse, 1);
  fresh_ = inUse > pageAllowance_;
  if (!fresh_) return;
  for (Page& page : pages_) page.shelves.clear();
  entries_.clear();
  uploads_.clear();
}

Atlas::Slot Atlas::Place(const Texture& texture, float density, TextureForm form) {
  const TextureVariant variant{ChooseLevel(texture, density), form};
  const uint64_t key = KeyOf(texture, variant);
  const auto [found, isNew] = entries_.try_emplace(key);
  Entry& entry = found->second;
  if (isNew) {
    entry.slot = Allocate(NeedsPointPage(texture) ? TextureFilter::Point : TextureFilter::Smooth,
                          variant.Scaled(texture.Width()), variant.Scaled(texture.Height()));
  }
  if (isNew || entry.version != texture.Version()) {
    entry.version = texture.Version();
    uploads_.try_emplace(key, Upload{texture, variant, entry.slot});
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

Atlas::Slot Atlas::Allocate(TextureFilter filter, int width, int height) {
  for (size_t index = 0;; ++index) {
    if (index == pages_.size()) pages_.push_back({filter});
    if (pages_[index].filter != filter) continue;
    if (const auto slot = pages_[index].Allocate(static_cast<int>(index), width, height))
      return *slot;
  }
}

int Atlas::PagesInUse() const {
  return static_cast<int>(
      std::ranges::count_if(pages_, [](const Page& page) { return !page.shelves.empty(); }));
}

std::optional<Atlas::Slot> Atlas::Page::Allocate(int index, int width, int height) {
  const int outerWidth = width + kBorders;
  const int outerHeight = height + kBorders;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = shelf.height >= outerHeight && shelf.usedWidth + outerWidth <= kPageSide;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  const int newHeight = (outerHeight + 7) / 8 * 8;
  const bool wasteful = !best || best->height > newHeight * 3 / 2;
  if (wasteful && top + newHeight <= kPageSide)
    best = &shelves.emplace_back(Shelf{top, newHeight, 0});
  if (!best) return std::nullopt;
  const Slot slot{index, best->usedWidth + 1, best->y + 1, width, height};
  best->usedWidth += outerWidth;
  return slot;
}

}  // namespace engine
