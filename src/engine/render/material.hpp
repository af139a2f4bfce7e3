#pragma once

#include <memory>
#include <string_view>

#include "engine/base/color.hpp"

namespace engine {

class Sprite;

/// How a graphic is painted, beyond its colour; null, the default, paints it plainly. Copies of
/// the handle share their properties: use `Copy` before changing one for a single object. No
/// material costs a draw call.
class Material {
 public:
  enum class Kind { Plain, Tint, Gradient, Blend, Fill, Glow, Flash, Additive, Mirror };
  struct Properties;

  Material() = default;

  /// Multiplies by "_Color".
  static Material Tint(Color color);
  /// Multiplies by "_ColorTop" at the top edge, fading to "_ColorBottom" at the bottom edge.
  static Material Gradient(Color top, Color bottom);
  /// Tiles "_Tex0" at the top edge fading into "_Tex1" at the bottom, in place of the sprite.
  static Material Blend(const Sprite& top, const Sprite& bottom);
  /// Covers the shape with "_Color" from the left, as far as "_FadeValue" (0..1) says. The first
  /// and the last quarter of the value each cross an end as wide as a quarter of the height.
  static Material Fill(Color color);
  /// A pulsing halo of "_Color" around the shape, "_Width" pixels wide.
  static Material Glow(Color color, float width = 6);
  /// Covers the whole shape with "_Color", by that colour's alpha.
  static Material Flash(Color color);
  /// Adds its light to what lies behind.
  static Material Additive();
  /// Swaps left and right.
  static Material Mirror();

  explicit operator bool() const { return properties_ != nullptr; }
  bool operator==(const Material&) const = default;

  /// A material of its own with the same properties. The copy of null is a white `Tint`.
  Material Copy() const;
  Kind GetKind() const;

  /// An unknown property, or setting one on a null material, logs an error.
  void SetColor(std::string_view property, Color color) const;
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value) const;
  float GetFloat(std::string_view property) const;
  void SetTexture(std::string_view property, const Sprite& sprite) const;

  const Properties& GetProperties() const;

 private:
  explicit Material(Properties properties);

  std::shared_ptr<Properties> properties_;
};

}  // namespace engine
