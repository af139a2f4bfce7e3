#pragma once

#include <array>
#include <cstdint>

/// The file that the baker writes and the game reads: a `Header`, then `count` entries sorted by
/// name, then each sprite's pixels as one zstd frame (RGBA, straight alpha, bottom row first).
namespace engine::pack {

/// Change the last character whenever the layout or the way sprites are baked changes.
inline constexpr std::array<char, 8> kMagic{'S', 'P', 'R', 'I', 'T', 'E', 'S', '1'};
inline constexpr int kMaxSide = 2000;

struct Header {
  std::array<char, 8> magic = kMagic;
  uint64_t count = 0;
};

struct Entry {
  std::array<char, 80> name{};  ///< "family/name", padded with zeros.
  uint64_t sourceHash = 0;
  uint32_t offset = 0;  ///< From the start of the file.
  uint32_t byteCount = 0;
  int32_t pixelWidth = 0;
  int32_t pixelHeight = 0;
  std::array<float, 2> size{};
  std::array<float, 2> pivot{0.5f, 0.5f};
  std::array<float, 4> slice{};  ///< Left, top, right, bottom.
};

}  // namespace engine::pack
