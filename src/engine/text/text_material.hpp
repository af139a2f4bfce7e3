#pragma once

#include <optional>
#include <string_view>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"

namespace engine {

/// How letters are dressed: fill, outline and a soft underlay. Lengths are fractions of the font
/// size. The named ones are in `assets/text/materials.json`.
struct TextMaterial {
  /// Takes the place of the text's colour when set; the text's alpha still applies.
  std::optional<Color> fill;

  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;

  /// A shadow or a glow behind the outline; there is none while it is transparent.
  Color underlayColor{0, 0, 0, 0};
  Vec2 underlayOffset;
  float underlaySpread = 0;

  /// Null when no material has the name.
  static const TextMaterial* Find(std::string_view name);

  /// An unknown name is logged as an error and gives plain letters.
  static TextMaterial Named(std::string_view name);

  bool operator==(const TextMaterial&) const = default;
};

}  // namespace engine
