/*
 * Picks a font for each code point and answers for advances and pictures out of two caches that
 * fill on demand. A picture's request is rounded to eighths of a pixel, and the rounded values
 * form both the cache key and the picture itself.
 */
#include "engine/text/typeface.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/run.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/assets.hpp"
#include "engine/text/font_file.hpp"

namespace engine {
namespace {

/// The build puts the fonts beside the program.
constexpr const char* kFontFiles[] = {"fonts/main.ttf", "fonts/fallback.otf"};

constexpr size_t kMostCachedGlyphs = 8192;
constexpr float kStepsPerPixel = 8;

// These characters get no picture and an advance of 0, so they take no room in a line.
bool IsControl(char32_t code) { return code < ' ' || code == 0x7F || code == U'\u200B'; }

uint64_t Steps(float pixels) { return static_cast<uint64_t>(std::lround(pixels * kStepsPerPixel)); }
float Stepped(float pixels) { return static_cast<float>(Steps(pixels)) / kStepsPerPixel; }

Glyph MakeGlyph(const std::shared_ptr<FontFile>& font, const GlyphRequest& request) {
  const GlyphBox box = font->Bounds(request);
  if (box.width == 0) return {};
  // The lambda shares ownership of the font, so rendering can happen long after this call.
  const Texture texture = Texture::Deferred(
      box.width, box.height, [font, request, box] { return font->Render(request, box); });
  return {Sprite(texture), {static_cast<float>(box.left), static_cast<float>(box.bottom)}};
}

}  // namespace

Typeface::Typeface() {
  for (const char* file : kFontFiles) {
    paths_.push_back(Assets::ProgramFolder() + "/" + file);
    // Each file is checked here, though only the main font is opened, so a missing fallback shows
    // at once and not at the first rare letter.
    if (!std::filesystem::is_regular_file(paths_.back())) {
      throw AssetError("The font " + paths_.back() + " is missing or damaged");
    }
  }
  fonts_.resize(paths_.size());
  Font(0);
}

Typeface& Typeface::Get() { return RunLocal<Typeface>(); }

bool Typeface::CanDraw(char32_t code) const { return !IsControl(code) && FontFor(code)->Has(code); }

float Typeface::Advance(char32_t code) {
  const auto [entry, isNew] = advances_.try_emplace(code, 0.0f);
  if (isNew && !IsControl(code)) entry->second = FontFor(code)->Advance(code);
  return entry->second;
}

Glyph Typeface::Picture(const GlyphRequest& request) {
  if (IsControl(request.code)) return {};
  // From the lowest bit: 4 bits of phase, 16 of spread, 20 of size, then the code point. A phase
  // of 1 is 8 steps and fits; a spread of 8192 pixels or more would run into the size.
  const uint64_t key = uint64_t{request.code} << 40 | Steps(request.size) << 20 |
                       Steps(request.spread) << 4 | Steps(request.phase);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  // The whole cache is dropped at the limit. Callers hold glyphs by value, so no reference of
  // theirs dangles.
  if (glyphs_.size() >= kMostCachedGlyphs) glyphs_.clear();
  // Size 20.3 becomes 162 steps, or 20.25. Without this the picture would depend on which of
  // several near requests came first.
  const GlyphRequest stepped{request.code, Stepped(request.size), Stepped(request.spread),
                             Stepped(request.phase)};
  return glyphs_[key] = MakeGlyph(FontFor(request.code), stepped);
}

const std::shared_ptr<FontFile>& Typeface::FontFor(char32_t code) const {
  for (size_t index = 0; index < fonts_.size(); ++index) {
    if (Font(index)->Has(code)) return Font(index);
  }
  return Font(0);
}

const std::shared_ptr<FontFile>& Typeface::Font(size_t index) const {
  if (!fonts_[index]) fonts_[index] = std::make_shared<FontFile>(paths_[index]);
  return fonts_[index];
}

}  // namespace engine
