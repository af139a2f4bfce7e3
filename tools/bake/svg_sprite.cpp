/*
 * Turns the text of an SVG into the layout and the compressed pixels of a sprite. `BakeSvg` parses
 * the document with librsvg, lets `ReadLayout` fill in the entry, and passes that entry to
 * `Rasterize`, which depends on its sizes; the pixels are then compressed with zstd. The scale,
 * pivot and slice are not part of SVG and are read from the text of the root element. A failure at
 * any step is thrown as a `std::runtime_error`.
 */
#include "svg_sprite.hpp"

#include <librsvg/rsvg.h>
#include <zstd.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

constexpr int kCompressionLevel = 3;

// Makes a C library's free function part of the pointer's type, so the pointer needs no deleter
// passed to it. A null pointer is not freed.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// Takes over the error, which may be null. The exception copies the message before `owned` frees
// it.
[[noreturn]] void Fail(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw std::runtime_error(error ? error->message : "cannot be drawn");
}

/// The numbers in an attribute of the root element, or `fallback` when it has no such attribute.
template <size_t N>
std::array<float, N> RootNumbers(const std::string& svg, const std::string& attribute,
                                 std::array<float, N> fallback) {
  const size_t root = svg.find("<svg");
  const size_t found = svg.find(attribute + "=", root);
  // A match after the root's closing bracket belongs to some inner element and does not count.
  if (found == std::string::npos || found > svg.find('>', root)) return fallback;
  const size_t quote = found + attribute.size() + 1;
  // Reads up to the next quote of the same kind, single or double. The numbers are parted by white
  // space: "0.5 0.5" gives two, while "0.5,0.5" stops at the comma and throws.
  std::istringstream text(svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1));
  for (float& number : fallback) {
    if (!(text >> number)) {
      throw std::runtime_error(attribute + " needs " + std::to_string(N) + " number(s)");
    }
  }
  return fallback;
}

void ReadLayout(const std::string& svg, RsvgHandle* handle, engine::pack::Entry& entry) {
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
    throw std::runtime_error("the root needs a width and a height");
  }
  const float scale = RootNumbers<1>(svg, "data-scale", {1})[0];
  entry.size = {static_cast<float>(width), static_cast<float>(height)};
  entry.pivot = RootNumbers<2>(svg, "data-pivot", {0.5f, 0.5f});
  entry.slice = RootNumbers<4>(svg, "data-slice", {});
  // The scale changes the pixels but not the size that the sprite is laid out with. A width of
  // 10.2 at scale 2 gives 20.4, rounded up to 21 pixels.
  entry.pixelWidth = static_cast<int>(std::ceil(width * scale));
  entry.pixelHeight = static_cast<int>(std::ceil(height * scale));
  for (const int side : {entry.pixelWidth, entry.pixelHeight}) {
    if (side < 1 || side > engine::pack::kMaxSide) {
      throw std::runtime_error("a side of " + std::to_string(side) + " pixels is out of range");
    }
  }
  // Borders are in the unscaled units of the size, first and third across, second and fourth down.
  // Borders that just meet are allowed.
  if (entry.slice[0] + entry.slice[2] > width || entry.slice[1] + entry.slice[3] > height) {
    throw std::runtime_error("the data-slice borders overlap");
  }
}

/// Cairo keeps premultiplied ARGB words, top row first.
std::vector<uint8_t> ToStraightRgba(cairo_surface_t* surface, int width, int height) {
  // Cairo may still hold drawing back, and the pixels may be read only after a flush.
  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  const ptrdiff_t stride = cairo_image_surface_get_stride(surface);
  std::vector<uint8_t> rgba;
  rgba.reserve(size_t{4} * width * height);
  // Goes from the last row to the first, so the result starts with the bottom row.
  for (int y = height - 1; y >= 0; --y) {
    // The stride is in bytes and may be more than the width needs, so each row is found through
    // it.
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t alpha = row[x] >> 24;
      for (const int shift : {16, 8, 0}) {
        const uint32_t channel = (row[x] >> shift) & 0xff;
        // Undoes the premultiplication, rounding to the nearest: a channel of 64 at alpha 128
        // gives (64 * 255 + 64) / 128 = 128. Clear pixels become zero, which also avoids dividing
        // by it.
        rgba.push_back(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
      }
      rgba.push_back(alpha);
    }
  }
  return rgba;
}

std::vector<uint8_t> Rasterize(RsvgHandle* handle, const engine::pack::Entry& entry) {
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.pixelWidth, entry.pixelHeight));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, entry.size[0], entry.size[1]};
  // Stretches the drawing to the whole pixels that were rounded up to. 10.2 units on 21 pixels
  // scale by about 2.06 and not by 2, so the last column is filled to its edge.
  cairo_scale(cairo.get(), entry.pixelWidth / viewport.width, entry.pixelHeight / viewport.height);
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle, cairo.get(), &viewport, &error)) Fail(error);
  return ToStraightRgba(surface.get(), entry.pixelWidth, entry.pixelHeight);
}

std::string Compress(const std::vector<uint8_t>& raw) {
  // Starts with room for the worst case, which can be larger than the input, and is cut to the
  // real size below.
  std::string bytes(ZSTD_compressBound(raw.size()), '\0');
  const size_t size =
      ZSTD_compress(bytes.data(), bytes.size(), raw.data(), raw.size(), kCompressionLevel);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  return bytes.substr(0, size);
}

}  // namespace

void BakeSvg(const std::string& svg, BakedSprite& sprite) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) Fail(error);
  ReadLayout(svg, handle.get(), sprite.entry);
  sprite.bytes = Compress(Rasterize(handle.get(), sprite.entry));
  sprite.entry.byteCount = sprite.bytes.size();
}

}  // namespace bake
