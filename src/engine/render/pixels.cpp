/*
 * Stores a picture as one run of RGBA bytes and converts it to and from colours, upside down, and
 * to PNG. Single-pixel access is checked against the bounds, while the whole-picture methods work
 * on the bytes directly and rely on there being exactly four for each pixel.
 */
#include "engine/render/pixels.hpp"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

// Negative sides count as 0, and starting from `size_t` keeps the byte count from being multiplied
// out in `int`.
Pixels::Pixels(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(size_t{4} * width_ * height_) {}

Color Pixels::Get(int x, int y) const {
  if (!Contains(x, y)) return kClear;
  const uint8_t* pixel = &bytes_[size_t{4} * (x + y * width_)];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Pixels::Set(int x, int y, Color color) {
  if (!Contains(x, y)) return;
  std::ranges::copy(color.ToBytes(), &bytes_[size_t{4} * (x + y * width_)]);
}

void Pixels::Fill(Color color) {
  Set(0, 0, color);
  // Each byte repeats the one four places back, so the first pixel spreads through the picture; an
  // empty picture skips both steps.
  for (size_t i = 4; i < bytes_.size(); ++i) bytes_[i] = bytes_[i - 4];
}

void Pixels::SetAll(std::span<const Color> colors) {
  if (colors.size() * 4 != bytes_.size()) {
    throw std::invalid_argument("Pixels::SetAll needs one colour for every pixel");
  }
  for (int i = 0; i < width_ * height_; ++i) Set(i % width_, i / width_, colors[i]);
}

void Pixels::FlipRows() {
  const size_t stride = size_t{4} * width_;
  std::vector<uint8_t> flipped(bytes_.size());
  for (size_t row = 0; row < bytes_.size(); row += stride) {
    std::copy_n(&bytes_[row], stride, &flipped[bytes_.size() - stride - row]);
  }
  bytes_ = std::move(flipped);
}

std::string Pixels::EncodePng() const {
  std::vector<uint8_t> rgb(bytes_.size() / 4 * 3);
  // Skips every fourth byte: indices 0, 1, 2, 3 read bytes 0, 1, 2, 4, passing over the alpha at
  // 3.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = bytes_[i + i / 3];

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width_;
  image.height = height_;
  image.format = PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string file(size, '\0');
  // A negative stride tells libpng that the bottom row comes first in memory.
  const int bottomUpStride = -3 * width_;
  if (rgb.empty() || !png_image_write_to_memory(&image, file.data(), &size, 0, rgb.data(),
                                                bottomUpStride, nullptr)) {
    throw std::runtime_error(std::string("The picture cannot be encoded as PNG. ") + image.message);
  }
  // The buffer was made for the largest possible result; libpng has since put the real length in
  // `size`.
  file.resize(size);
  return file;
}

}  // namespace engine
