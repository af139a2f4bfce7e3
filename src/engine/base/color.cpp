/*
 * Converts colours to and from hex text; only parsing expects the leading sign and accepts alpha.
 */
#include "engine/base/color.hpp"

#include <fmt/core.h>

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#ff000080" splits into the colour 0xff0000 and the alpha 128 / 255, about 0.5.
  return hasAlpha ? Hex(value >> 8, (value & 255) / 255.f) : Hex(value);
}

std::string Color::ToHex() const {
  return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

}  // namespace engine
