#pragma once

#include <memory>
#include <string>

#include "engine/render/pixels.hpp"
#include "engine/text/typeface.hpp"

namespace engine {

/// The pixels that a letter's picture covers, from the pen. All zero for a blank letter.
struct GlyphBox {
  int left = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;
};

/// One font, read and drawn by FreeType. Letters are not hinted, so they keep their shape and
/// their widths at every size.
class FontFile {
 public:
  /// Throws AssetError.
  explicit FontFile(const std::string& path);
  ~FontFile();

  bool Has(char32_t code) const;

  /// As a fraction of the font size.
  float Advance(char32_t code) const;

  GlyphBox Bounds(const GlyphRequest& request) const;
  Pixels Render(const GlyphRequest& request, const GlyphBox& box) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace engine
