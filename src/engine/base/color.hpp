#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Straight (not premultiplied) RGBA, white by default. Channels may leave 0..1 on the way; they
/// are clamped when they become bytes.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Each channel clamped to 0..1, in 255ths, rounded. Here in the header, as painting turns the
  /// colour of every corner into bytes.
  constexpr std::array<uint8_t, 4> ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
  }
  /// "RRGGBB", without the sign.
  std::string ToHex() const;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;

  /// One channel as `ToBytes` gives it.
  static constexpr uint8_t ToByte(float channel) {
    if (!(channel > 0)) return 0;
    return channel >= 1 ? 255 : static_cast<uint8_t>(channel * 255 + 0.5f);
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
