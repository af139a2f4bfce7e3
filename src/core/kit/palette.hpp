/*
 * Names the colours that the kit's builders share, such as kInk for label outlines, kDarkness for
 * veils and kGreen for a bar by default. Changing a value here recolours whatever uses that name,
 * so check text against its background.
 */
#pragma once

#include "core/game.hpp"

namespace game::kit {

inline constexpr Color kInk = Color::Hex(0x33201a);
inline constexpr Color kPaper = Color::Hex(0xfbf0d9);
inline constexpr Color kPaperEdge = Color::Hex(0xcdb48a);
inline constexpr Color kWoodDark = Color::Hex(0x4f3020);
inline constexpr Color kWood = Color::Hex(0x8a5a36);
inline constexpr Color kWoodLight = Color::Hex(0xc99558);
inline constexpr Color kClay = Color::Hex(0xe59a5b);
inline constexpr Color kGreen = Color::Hex(0x58b368);
inline constexpr Color kGreenDark = Color::Hex(0x37844a);
inline constexpr Color kRed = Color::Hex(0xc8452f);
inline constexpr Color kBlue = Color::Hex(0x4a8fd8);
inline constexpr Color kGold = Color::Hex(0xf2b73c);
inline constexpr Color kDarkness = Color::Hex(0x150e12);

}  // namespace game::kit
