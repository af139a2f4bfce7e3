#include "engine/render/backend/atlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

Texture Blank(int width, int height) {
  return Texture::Deferred(width, height, [=] { return Pixels(width, height); });
}

/// The slot with its border, which no other slot may share.
struct Outer {
  int page, left, top, right, bottom;

  explicit Outer(const Atlas::Slot& slot)
      : page(slot.page),
        left(slot.x - 1),
        top(slot.y - 1),
        right(slot.x + slot.width + 1),
        bottom(slot.y + slot.height + 1) {}

  bool Overlaps(const Outer& other) const {
    return page == other.page && left < other.right && other.left < right && top < other.bottom &&
           other.top < bottom;
  }
};

std::vector<Outer> PlaceAll(Atlas& atlas, const std::vector<std::pair<int, int>>& sizes) {
  std::vector<Outer> placed;
  for (const auto& [width, height] : sizes)
    placed.emplace_back(atlas.Place(Blank(width, height), 1, TextureForm::Picture));
  return placed;
}

int RowsInUse(const std::vector<Outer>& placed) {
  return std::ranges::max(placed, {}, &Outer::bottom).bottom;
}

TEST(AtlasTest, TexturesOfMixedSizesGoSideBySideBeforeTheyGoDown) {
  // A screen's worth: the rows in use are only those of the tallest, as the device holds them.
  Atlas atlas;
  const auto placed = PlaceAll(atlas, {{128, 128},
                                       {340, 136},
                                       {640, 110},
                                       {256, 290},
                                       {1, 1},
                                       {640, 256},
                                       {160, 88},
                                       {320, 390},
                                       {96, 64},
                                       {256, 320}});
  EXPECT_EQ(RowsInUse(placed), 392);
}

TEST(AtlasTest, SlotsStayApartAndInsideTheirPageUntilItIsFull) {
  Atlas atlas;
  std::vector<std::pair<int, int>> sizes;
  // Sizes that do not tile, so that the skyline gets steps, ledges and gaps; more than a page.
  for (int i = 0; i < 800; ++i) sizes.emplace_back(17 + i * 37 % 290, 9 + i * 53 % 310);
  const auto placed = PlaceAll(atlas, sizes);
  EXPECT_GT(std::ranges::max(placed, {}, &Outer::page).page, 0);
  for (size_t i = 0; i < placed.size(); ++i) {
    const Outer& slot = placed[i];
    EXPECT_TRUE(slot.left >= 0 && slot.top >= 0 && slot.right <= Atlas::kPageSide &&
                slot.bottom <= Atlas::kPageSide)
        << "slot " << i;
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(slot.Overlaps(placed[j])) << i << " and " << j;
  }
}

TEST(AtlasTest, ALowerGapIsFilledBeforeTheRowsGrow) {
  Atlas atlas;
  // Two tall ones leave a low gap between them that a wide, short one fits.
  const auto placed = PlaceAll(atlas, {{2000, 300}, {1000, 50}, {1000, 300}, {900, 100}});
  EXPECT_EQ(placed[3].top, placed[1].bottom);
  EXPECT_EQ(RowsInUse(placed), 302);
}

bool SameSlot(const Atlas::Slot& a, const Atlas::Slot& b) {
  return a.page == b.page && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(AtlasTest, ATextureKeepsASlotForEachVariantInEachAtlasUntilItStartsAfresh) {
  Atlas atlas;
  Atlas other;
  const Texture texture = Blank(40, 30);
  const Atlas::Slot picture = atlas.Place(texture, 1, TextureForm::Picture);
  const Atlas::Slot silhouette = atlas.Place(texture, 1, TextureForm::Silhouette);
  const Atlas::Slot half = atlas.Place(texture, 4, TextureForm::Picture);
  EXPECT_EQ(half.width, 20);
  other.Place(Blank(8, 8), 1, TextureForm::Picture);
  const Atlas::Slot elsewhere = other.Place(texture, 1, TextureForm::Picture);
  EXPECT_EQ(atlas.TakeUploads().size(), 3u);
  EXPECT_EQ(other.TakeUploads().size(), 2u);

  // Placed in turns, as a frame that draws it in two ways does.
  for (int frame = 0; frame < 2; ++frame) {
    atlas.BeginFrame();
    for (int turn = 0; turn < 2; ++turn) {
      EXPECT_TRUE(SameSlot(atlas.Place(texture, 1, TextureForm::Picture), picture));
      EXPECT_TRUE(SameSlot(atlas.Place(texture, 1, TextureForm::Silhouette), silhouette));
      EXPECT_TRUE(SameSlot(other.Place(texture, 1, TextureForm::Picture), elsewhere));
      EXPECT_TRUE(SameSlot(atlas.Place(texture, 4, TextureForm::Picture), half));
    }
  }
  EXPECT_TRUE(atlas.TakeUploads().empty());
  EXPECT_TRUE(other.TakeUploads().empty());

  // More than a page in one frame: the next one starts afresh, and everything goes up again.
  for (int i = 0; i < 5; ++i) atlas.Place(Blank(2000, 2000), 1, TextureForm::Picture);
  atlas.BeginFrame();
  atlas.TakeUploads();
  atlas.BeginFrame();
  const Atlas::Slot again = atlas.Place(texture, 4, TextureForm::Picture);
  EXPECT_TRUE(SameSlot(again, {0, 1, 1, 20, 15})) << again.x << ", " << again.y;
  EXPECT_EQ(atlas.TakeUploads().size(), 1u);
}

TEST(AtlasTest, BytesMadeAheadAreThoseOfTheVersionUploaded) {
  Atlas atlas;
  Texture texture(3, 2, TextureFilter::Smooth);
  texture.Edit().Fill(Color{0, 0, 1, 1});
  atlas.Place(texture, 1, TextureForm::Picture);
  atlas.PrepareUploads();
  const auto ahead = atlas.TakeUploads();
  ASSERT_EQ(ahead.size(), 1u);
  EXPECT_EQ(ahead.front().bytes, Resample(texture.Read(), ahead.front().variant));

  // Edited after its bytes were made, and before the device took them.
  texture.Edit().Fill(Color{0, 0, 1, 1});
  atlas.Place(texture, 1, TextureForm::Picture);
  atlas.PrepareUploads();
  texture.Edit().Fill(Color{1, 0, 0, 1});
  atlas.Place(texture, 1, TextureForm::Picture);
  const auto taken = atlas.TakeUploads();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_TRUE(taken.front().bytes.empty()) << "the bytes of the blue version would be uploaded";
}

}  // namespace
}  // namespace engine
