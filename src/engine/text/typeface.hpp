#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.hpp"

namespace engine {

class FontFile;

/// One picture of a letter. Lengths are in pixels of the picture.
struct GlyphRequest {
  char32_t code = 0;
  float size = 0;
  /// How much fatter than the letter the picture is on every side, for outlines.
  float spread = 0;
  /// How far right of a whole pixel the letter starts, from 0 to 1.
  float phase = 0;
};

/// A white picture of a letter, null for a blank one.
struct Glyph {
  Sprite sprite;
  /// From the pen to the picture's bottom left corner.
  Vec2 offset;
};

/// The game's font, with a second one behind it for the letters that it lacks.
class Typeface {
 public:
  /// Throws AssetError when a font is missing or damaged.
  Typeface();

  static Typeface& Get();

  bool CanDraw(char32_t code) const;

  /// How far the letter moves the pen, as a fraction of the font size.
  float Advance(char32_t code);

  /// Near requests share a picture. Its pixels are made only when it is drawn.
  Glyph Picture(const GlyphRequest& request);

 private:
  /// The first font that has the letter; else the main one, which draws a box for it.
  const std::shared_ptr<FontFile>& FontFor(char32_t code) const;
  /// Opens a font behind the main one when it is first asked for: it serves few letters.
  const std::shared_ptr<FontFile>& Font(size_t index) const;

  std::vector<std::string> paths_;
  mutable std::vector<std::shared_ptr<FontFile>> fonts_;  // Null until opened.
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine
