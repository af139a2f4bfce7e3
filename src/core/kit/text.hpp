#pragma once

#include <string>
#include <variant>

#include "core/kit/palette.hpp"
#include "core/kit/place.hpp"
#include "engine/locale/loc_string.hpp"
#include "engine/text/label.hpp"

namespace game::kit {

/// What a label says: a localised string, which it then follows, or a fixed text.
using Words = std::variant<std::string, LocString>;

/// Start from one of the constants below: `kBody.Size(36).Left().Wrapped()`.
struct TextStyle {
  float size = 42;
  Color color = kInk;
  bool outlined = false;
  TextAlign align = TextAlign::Center;
  bool wrap = false;

  constexpr TextStyle Size(float value) const { return {value, color, outlined, align, wrap}; }
  constexpr TextStyle Tint(Color value) const { return {size, value, outlined, align, wrap}; }
  constexpr TextStyle Align(TextAlign value) const { return {size, color, outlined, value, wrap}; }
  constexpr TextStyle Left() const { return Align(TextAlign::Left); }
  constexpr TextStyle Right() const { return Align(TextAlign::Right); }
  constexpr TextStyle Wrapped() const { return {size, color, outlined, align, true}; }
};

// On paper.
inline constexpr TextStyle kBody;
inline constexpr TextStyle kHeading = kBody.Size(56);
inline constexpr TextStyle kCaption = kBody.Size(34).Tint(kWood);
inline constexpr TextStyle kParagraph = kBody.Size(40).Align(TextAlign::TopLeft).Wrapped();

// On pictures, wood and coloured buttons.
inline constexpr TextStyle kOutlined{.size = 46, .color = kWhite, .outlined = true};
inline constexpr TextStyle kTitle = kOutlined.Size(62);

/// A label that shrinks to fit its box, down to a size that can still be read.
Label& Text(Node& parent, std::string name, const Place& place, Words words = {},
            const TextStyle& style = kBody);

void SetWords(Label& label, Words words);
bool IsEmpty(const Words& words);

}  // namespace game::kit
