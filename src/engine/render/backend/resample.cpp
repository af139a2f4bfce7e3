#include "engine/render/backend/resample.hpp"

#include <algorithm>
#include <cstring>

#include "engine/render/pixels.hpp"

namespace engine {
namespace {

constexpr size_t kPixelBytes = 4;

/// The source pixels, along one side, that one pixel of the result stands for.
struct Cover {
  Cover(int index, int from, int to)
      : begin(index * from / to), end(std::max(begin + 1, (index + 1) * from / to)) {}

  int begin;
  int end;
};

/// 0 for a colour as dark as an outline, rising to 255 for a mid tone.
int FaceShare(const uint8_t* pixel) {
  constexpr int kDark = 64;
  constexpr int kSteepness = 4;
  return std::clamp((std::max({pixel[0], pixel[1], pixel[2]}) - kDark) * kSteepness, 0, 255);
}

void Average(const uint8_t* source, int sourceWidth, Cover columns, Cover rows, TextureForm form,
             uint8_t* out) {
  uint32_t sums[kPixelBytes] = {};
  for (int y = rows.begin; y < rows.end; ++y) {
    for (int x = columns.begin; x < columns.end; ++x) {
      const uint8_t* pixel = source + kPixelBytes * (x + y * sourceWidth);
      for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * pixel[3];
      sums[3] += (form == TextureForm::Face ? FaceShare(pixel) : 255) * pixel[3];
    }
  }
  const float weight =
      1.f / static_cast<float>(255 * (rows.end - rows.begin) * (columns.end - columns.begin));
  for (size_t channel = 0; channel < kPixelBytes; ++channel) {
    out[channel] = static_cast<uint8_t>(
        static_cast<float>(sums[form == TextureForm::Picture ? channel : 3]) * weight + 0.5f);
  }
}

}  // namespace

std::vector<uint8_t> Resample(const Pixels& source, TextureVariant variant) {
  const int width = variant.Scaled(source.Width());
  const int height = variant.Scaled(source.Height());
  const size_t stride = kPixelBytes * (width + 2);
  std::vector<uint8_t> result(stride * (height + 2));
  const uint8_t* bytes = source.Bytes().data();
  std::vector<Cover> columns;
  columns.reserve(width);
  for (int x = 0; x < width; ++x) columns.emplace_back(x, source.Width(), width);

  for (int y = 0; y < height; ++y) {
    const Cover rows(y, source.Height(), height);
    uint8_t* const line = &result[stride * (y + 1)];
    uint8_t* out = line + kPixelBytes;
    for (const Cover column : columns) {
      Average(bytes, source.Width(), column, rows, variant.form, out);
      out += kPixelBytes;
    }
    std::memcpy(line, line + kPixelBytes, kPixelBytes);
    std::memcpy(out, out - kPixelBytes, kPixelBytes);
  }
  std::memcpy(result.data(), &result[stride], stride);
  std::memcpy(&result[stride * (height + 1)], &result[stride * height], stride);
  return result;
}

}  // namespace engine
