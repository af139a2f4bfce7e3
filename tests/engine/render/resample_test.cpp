/*
 * Resamples a picture of two pixels in three forms, and once at half size, and compares the bytes
 * with the rows expected.
 */
#include "engine/render/backend/resample.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/render/pixels.hpp"

namespace engine {
namespace {

using Rgba = std::array<uint8_t, 4>;

TEST(ResampleTest, PremultipliesEachFormInsideABorderThatRepeatsTheEdge) {
  // A mid tone, half covering, beside a dark outline colour that nearly covers.
  Pixels source(2, 1);
  const std::array<uint8_t, 8> bytes{200, 100, 50, 128, 40, 40, 40, 250};
  std::ranges::copy(bytes, source.Bytes().begin());

  struct Case {
    TextureVariant variant;
    std::vector<Rgba> row;
  };
  // A picture's colours are multiplied by opacity: 200 * 128 / 255 = 100. A silhouette holds the
  // opacity in all four channels, and a face drops the dark outline. Level 1 averages the two
  // pixels, so its opacity is (128 + 250) / 2 = 189.
  const Case cases[] = {
      {{0, TextureForm::Picture}, {{100, 50, 25, 128}, {39, 39, 39, 250}}},
      {{0, TextureForm::Silhouette}, {{128, 128, 128, 128}, {250, 250, 250, 250}}},
      {{0, TextureForm::Face}, {{128, 128, 128, 128}, {0, 0, 0, 0}}},
      {{1, TextureForm::Picture}, {{70, 45, 32, 189}}},
  };
  for (const auto& [variant, row] : cases) {
    SCOPED_TRACE(static_cast<int>(variant.form) * 10 + variant.level);
    std::vector<Rgba> bordered{row.front()};
    bordered.insert(bordered.end(), row.begin(), row.end());
    bordered.push_back(row.back());
    const std::vector<uint8_t> result = Resample(source, variant);
    // The single row and a border line above and below make 3. At level 0 a line has 2 + 2 pixels,
    // so the result is 3 * 4 * 4 = 48 bytes.
    ASSERT_EQ(result.size(), 3 * 4 * bordered.size());
    for (size_t line = 0; line < 3; ++line) {
      for (size_t x = 0; x < bordered.size(); ++x) {
        const uint8_t* pixel = &result[4 * (line * bordered.size() + x)];
        EXPECT_EQ((Rgba{pixel[0], pixel[1], pixel[2], pixel[3]}), bordered[x])
            << "line " << line << ", column " << x;
      }
    }
  }
}

}  // namespace
}  // namespace engine
