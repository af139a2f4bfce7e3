#pragma once

#include <vector>

#include "engine/text/text_layout.hpp"

namespace engine {

class Painter;

/// The quads of a laid-out text, back to front, with letters drawn for one density of pixels.
class TextMesh {
 public:
  TextMesh() = default;

  /// `density` is the device's pixels to one of the label's. At exactly that density each pixel of
  /// a letter falls on one of the device.
  TextMesh(const ShapedText& shaped, const TextLayout& layout, const TextMaterial& material,
           float density);
  /// Of a text that counts: with every digit in place of each of its digits, at each offset from a
  /// whole pixel that a letter can take. Its only use is to paint ahead the letters that the text
  /// will show.
  static TextMesh EveryDigit(const ShapedText& shaped, const TextLayout& layout,
                             const TextMaterial& material, float density);

  void Paint(Painter& painter, Vec2 origin, Color labelColor) const;

 private:
  class Builder;

  enum class Tint {
    /// Takes the label's colour.
    Label,
    /// Keeps its own colour and fades with the label.
    Own,
    /// Lies behind the letters, so it fades sooner, or it would show through them.
    Backing,
  };

  struct Quad {
    Sprite sprite;
    Rect rect;
    Color color;
    Tint tint = Tint::Own;
  };

  std::vector<Quad> quads_;
};

}  // namespace engine
