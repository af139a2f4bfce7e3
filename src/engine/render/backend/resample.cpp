/*
 * Turns straight-alpha pixels into premultiplied bytes at a chosen scale and form, framed by a
 * copy of their own edge. When the scaled size equals the source's, each pixel goes through a
 * lookup table; otherwise each result pixel is the mean of a block of source pixels. Both paths
 * write only the interior and round alike, and the border is filled afterwards from what they
 * wrote.
 */
#include "engine/render/backend/resample.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/render/pixels.hpp"

namespace engine {
namespace {

constexpr size_t kPixelBytes = 4;

/// The source pixels, along one side, that one pixel of the result stands for.
struct Cover {
  // When shrinking, the blocks meet without gap or overlap: 5 pixels into 3 gives 0 to 1, 1 to 3
  // and 3 to 5, ends excluded. When enlarging, the division alone can give an empty block, so at
  // least one pixel is taken: 3 into 6 reads source pixel 0 for both results 0 and 1.
  Cover(int index, int from, int to)
      : begin(index * from / to), end(std::max(begin + 1, (index + 1) * from / to)) {}

  int begin;
  int end;
};

/// 0 for a colour as dark as an outline, rising to 255 for a mid tone.
int FaceShare(const uint8_t* pixel) {
  constexpr int kDark = 64;
  constexpr int kSteepness = 4;
  // A brightest channel of 64 or less gives 0, one of 100 gives 144, and 128 or more gives 255.
  return std::clamp((std::max({pixel[0], pixel[1], pixel[2]}) - kDark) * kSteepness, 0, 255);
}

/// A channel's share of the sum of `weight`ed products.
uint8_t Rounded(uint32_t sum, float weight) {
  return static_cast<uint8_t>(static_cast<float>(sum) * weight + 0.5f);
}

// Divides by 255 as well as by the count, since each summed product carries an alpha of up to 255.
float WeightOf(int pixels) { return 1.f / static_cast<float>(255 * pixels); }

void Average(const uint8_t* source, int sourceWidth, Cover columns, Cover rows, TextureForm form,
             uint8_t* out) {
  uint32_t sums[kPixelBytes] = {};
  for (int y = rows.begin; y < rows.end; ++y) {
    for (int x = columns.begin; x < columns.end; ++x) {
      const uint8_t* pixel = source + kPixelBytes * (x + y * sourceWidth);
      // Weighting by alpha keeps the colour of clear pixels out: an opaque 200 beside a clear
      // pixel gives 51000 / 510 = 100, whatever colour the clear one holds.
      for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * pixel[3];
      sums[3] += (form == TextureForm::Face ? FaceShare(pixel) : 255) * pixel[3];
    }
  }
  const float weight = WeightOf((rows.end - rows.begin) * (columns.end - columns.begin));
  // Outside the picture form all four channels take the fourth sum, which makes premultiplied
  // white at that opacity.
  for (size_t channel = 0; channel < kPixelBytes; ++channel)
    out[channel] = Rounded(sums[form == TextureForm::Picture ? channel : 3], weight);
}

/// What `Average` gives for one pixel, `value` times `alpha`, looked up at `alpha << 8 | value`.
const std::array<uint8_t, 256 * 256>& PremultipliedTable() {
  static const auto table = [] {
    std::array<uint8_t, 256 * 256> products{};
    for (uint32_t alpha = 0; alpha < 256; ++alpha) {
      for (uint32_t value = 0; value < 256; ++value)
        products[alpha << 8 | value] = Rounded(value * alpha, WeightOf(1));
    }
    return products;
  }();
  return table;
}

/// The common case of a texture kept at its own size, pixel for pixel as `Average` makes it.
void CopyPremultiplied(const Pixels& source, TextureForm form, size_t stride, uint8_t* result) {
  const auto& times = PremultipliedTable();
  const uint8_t* pixel = source.Bytes().data();
  for (int y = 0; y < source.Height(); ++y) {
    uint8_t* out = result + stride * (y + 1) + kPixelBytes;
    for (int x = 0; x < source.Width(); ++x, pixel += kPixelBytes, out += kPixelBytes) {
      const uint8_t* row = &times[pixel[3] << 8];
      if (form == TextureForm::Picture) {
        out[0] = row[pixel[0]];
        out[1] = row[pixel[1]];
        out[2] = row[pixel[2]];
        // The entry for 255 is the alpha itself.
        out[3] = row[255];
      } else {
        std::memset(out, row[form == TextureForm::Face ? FaceShare(pixel) : 255], kPixelBytes);
      }
    }
  }
}

}  // namespace

std::vector<uint8_t> Resample(const Pixels& source, TextureVariant variant) {
  const int width = variant.Scaled(source.Width());
  const int height = variant.Scaled(source.Height());
  const size_t stride = kPixelBytes * (width + 2);
  std::vector<uint8_t> result(stride * (height + 2));
  if (width == source.Width() && height == source.Height()) {
    CopyPremultiplied(source, variant.form, stride, result.data());
  } else {
    const uint8_t* bytes = source.Bytes().data();
    std::vector<Cover> columns;
    columns.reserve(width);
    for (int x = 0; x < width; ++x) columns.emplace_back(x, source.Width(), width);
    for (int y = 0; y < height; ++y) {
      const Cover rows(y, source.Height(), height);
      uint8_t* out = &result[stride * (y + 1) + kPixelBytes];
      for (const Cover column : columns) {
        Average(bytes, source.Width(), column, rows, variant.form, out);
        out += kPixelBytes;
      }
    }
  }
  // The border repeats the edge.
  for (int y = 0; y < height; ++y) {
    uint8_t* const line = &result[stride * (y + 1)];
    std::memcpy(line, line + kPixelBytes, kPixelBytes);
    std::memcpy(line + stride - kPixelBytes, line + stride - 2 * kPixelBytes, kPixelBytes);
  }
  // Whole rows are copied, so the sides must be filled first, or the corners would stay 0.
  std::memcpy(result.data(), &result[stride], stride);
  std::memcpy(&result[stride * (height + 1)], &result[stride * height], stride);
  return result;
}

}  // namespace engine
