/*
 * Turns one letter of a font into a picture whose alpha is the share of each pixel that the letter
 * covers. Bounds and Render both load the letter's outline in font units and scale it themselves;
 * a caller passes the box from Bounds to Render with the same request, so that the picture fits.
 * The outline lives in the face's single slot, which each load overwrites, so even the const
 * methods change shared state and must not run at the same time on one font.
 */
#include "engine/text/font_file.hpp"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/storage/assets.hpp"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;
// One in FreeType's 16.16 fixed point, the format of a matrix entry.
constexpr float kFixedOne = 0x10000;
/// Clear pixels around a picture, so that smoothing has something to fade into.
constexpr int kMargin = 1;

FT_Pos ToSubpixels(float pixels) { return std::lround(pixels * kSubpixels); }

/// The letter's outline in the face's slot, sized and shifted as asked; null when it is blank.
FT_Outline* LoadOutline(FT_Face face, const GlyphRequest& request) {
  // A letter that cannot be loaded also gives null, so callers treat it as blank.
  if (FT_Load_Char(face, request.code, FT_LOAD_NO_SCALE) != 0) return nullptr;
  FT_Outline* outline = &face->glyph->outline;
  if (outline->n_points == 0) return nullptr;
  // From font units to 64ths of a pixel: at size 32 with 2048 units to the em, 32 * 64 / 2048 is
  // 1, so a stem of 128 units becomes 128 subpixels, or 2 pixels.
  const FT_Fixed scale = std::lround(request.size * kSubpixels * kFixedOne / face->units_per_EM);
  const FT_Matrix matrix{scale, 0, 0, scale};
  FT_Outline_Transform(outline, &matrix);
  FT_Outline_Translate(outline, ToSubpixels(request.phase), 0);
  return outline;
}

/// How much of each pixel the outline covers, top row first.
std::vector<uint8_t> Cover(FT_Library library, FT_Outline* outline, const GlyphBox& box) {
  std::vector<uint8_t> coverage(static_cast<size_t>(box.width * box.height));
  FT_Bitmap bitmap{};
  bitmap.rows = static_cast<unsigned>(box.height);
  bitmap.width = static_cast<unsigned>(box.width);
  bitmap.pitch = box.width;
  bitmap.buffer = coverage.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline_Get_Bitmap(library, outline, &bitmap);
  return coverage;
}

/// Adds a band of `radius` along both sides of every edge of the letter in the face's slot.
void AddStroke(FT_Library library, FT_Face face, float radius, const GlyphBox& box,
               std::vector<uint8_t>& coverage) {
  FT_Glyph glyph = nullptr;
  FT_Stroker stroker = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) == 0 && FT_Stroker_New(library, &stroker) == 0) {
    FT_Stroker_Set(stroker, ToSubpixels(radius), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // On success the stroked glyph takes the place of the old one, which is freed, so the single
    // release at the end fits both outcomes.
    if (FT_Glyph_Stroke(&glyph, stroker, true) == 0) {
      const auto band = Cover(library, &reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, box);
      for (size_t i = 0; i < band.size(); ++i) {
        // The band overlaps the letter's inside, so the sum has to stop at full cover: 200 and 100
        // give 255, where a plain byte would wrap to 44.
        coverage[i] = static_cast<uint8_t>(std::min(255, coverage[i] + band[i]));
      }
    }
  }
  FT_Stroker_Done(stroker);
  FT_Done_Glyph(glyph);
}

}  // namespace

struct FontFile::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  // Closing the library also frees the faces opened from it, so the face must not be used or freed
  // after this.
  ~Handles() { FT_Done_FreeType(library); }
};

FontFile::FontFile(const std::string& path) : handles_(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles_->library) != 0 ||
      FT_New_Face(handles_->library, path.c_str(), 0, &handles_->face) != 0) {
    throw AssetError("The font " + path + " is missing or damaged");
  }
}

FontFile::~FontFile() = default;

bool FontFile::Has(char32_t code) const { return FT_Get_Char_Index(handles_->face, code) != 0; }

float FontFile::Advance(char32_t code) const {
  const FT_Face face = handles_->face;
  if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) return 0;
  // Unscaled, the advance is in font units: 1024 with 2048 units to the em gives 0.5.
  return static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
}

GlyphBox FontFile::Bounds(const GlyphRequest& request) const {
  const FT_Outline* outline = LoadOutline(handles_->face, request);
  if (!outline) return {};
  FT_BBox edges;
  FT_Outline_Get_CBox(outline, &edges);
  // The spread widens the box before rounding outwards, and the margin comes on top. With no
  // spread, edges at 70 and 200 subpixels lie at 1.09 and 3.13 pixels; below gives 0 and above
  // gives 5, so the letter's pixels 1 to 3 have a clear one on either side.
  const auto below = [&](FT_Pos edge) {
    return static_cast<int>(std::floor(static_cast<float>(edge) / kSubpixels - request.spread)) -
           kMargin;
  };
  const auto above = [&](FT_Pos edge) { return -below(-edge); };
  const int left = below(edges.xMin);
  const int bottom = below(edges.yMin);
  return {left, bottom, above(edges.xMax) - left, above(edges.yMax) - bottom};
}

Pixels FontFile::Render(const GlyphRequest& request, const GlyphBox& box) const {
  Pixels pixels(box.width, box.height);
  FT_Outline* outline = LoadOutline(handles_->face, request);
  if (!outline) return pixels;
  // Moves the box's lower left corner to the origin, where the bitmap starts. This changes the
  // outline in the slot itself, so AddStroke, which copies it from there, gets it in the same
  // position.
  FT_Outline_Translate(outline, ToSubpixels(static_cast<float>(-box.left)),
                       ToSubpixels(static_cast<float>(-box.bottom)));
  std::vector<uint8_t> coverage = Cover(handles_->library, outline, box);
  if (request.spread > 0) {
    AddStroke(handles_->library, handles_->face, request.spread, box, coverage);
  }

  const std::span<uint8_t> bytes = pixels.Bytes();
  std::ranges::fill(bytes, 255);
  size_t alpha = 3;
  // The colour stays white and only alpha carries the letter. Coverage has its top row first, so
  // reading it from the last row stores the picture bottom row first.
  for (int row = box.height - 1; row >= 0; --row) {
    for (int x = 0; x < box.width; ++x, alpha += 4) {
      bytes[alpha] = coverage[static_cast<size_t>(row) * box.width + x];
    }
  }
  return pixels;
}

}  // namespace engine
