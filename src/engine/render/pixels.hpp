#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.hpp"

namespace engine {

/// A picture in memory: 8 bits a channel, straight alpha, row 0 at the bottom.
class Pixels {
 public:
  Pixels() = default;
  /// All transparent.
  Pixels(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// Transparent outside the picture.
  Color Get(int x, int y) const;
  /// Channels are clamped to 0..1. Does nothing outside the picture.
  void Set(int x, int y, Color color);
  void Fill(Color color);
  /// Sets every pixel, index x + y * width. Throws unless there is one colour for each.
  void SetAll(std::span<const Color> colors);
  /// Turns the picture upside down, for those who keep the top row first.
  void FlipRows();

  /// Red, green, blue and alpha of each pixel in turn.
  std::span<uint8_t> Bytes() { return bytes_; }
  std::span<const uint8_t> Bytes() const { return bytes_; }

  /// The content of a 24-bit PNG file; alpha is left out.
  std::string EncodePng() const;

  bool operator==(const Pixels&) const = default;

 private:
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace engine
