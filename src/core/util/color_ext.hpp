/*
 * Derives brighter, darker and more transparent colours and offers a fixed sequence of colours by
 * index.
 */
#pragma once

#include <array>

#include "core/game.hpp"

namespace game {

/// Nothing here clamps: a colour is clamped when it becomes bytes.
class ColorExt {
 public:
  static constexpr std::array orderColors{Color::Hex(0xff0000),      Color::Hex(0x0000ff),
                                          Color::Hex(0x00ff00),      Color::Hex(0xffeb04),
                                          Color::Hex(0x00ffff),      kWhite,
                                          Color::Hex(0xff00ff),      kBlack,
                                          Color{0.5f, 0.5f, 0.5f, 1}};

  static constexpr Color ToBright(Color color, float value) {
    // Alpha gets 0 added and stays as it was. A channel of 0.9 raised by 0.2 becomes 1.1, and
    // ToDark by 0.2 brings it back to about 0.9.
    return color + Color{value, value, value, 0};
  }
  static constexpr Color ToDark(Color color, float value) { return ToBright(color, -value); }
  static constexpr Color SetAValue(Color color, float value) { return color.WithAlpha(value); }
  // Valid indexes are 0 to 8; at() throws for others, negative ones included.
  static constexpr Color GetOrderColor(int index) { return orderColors.at(index); }
};

}  // namespace game
