/*
 * Turns a laid-out text into a flat list of coloured quads, then paints that list at any origin.
 * The builder runs its four passes one after another over the whole text, underlays first and
 * faces last, so the backing of one letter can't cover the face of its neighbour. Letters go
 * through AddLetter, which snaps the pen to pixels, AddGlyph, which asks the typeface for a
 * picture, and Add, which applies the span's alpha. The label's colour isn't stored in the quads:
 * Paint multiplies it in, so a change of colour needs no new mesh.
 */
#include "engine/text/text_mesh.hpp"

#include "engine/render/painter.hpp"
#include "engine/text/typeface.hpp"

namespace engine {
namespace {

using namespace line_metrics;

/// Letters larger than this many pixels are drawn at this size and stretched.
constexpr float kLargestLetter = 256;
/// Below this size, starting every letter on a whole pixel would make the spacing look uneven.
constexpr float kFineSpacingBelow = 36;
// Quarters of a pixel. The typeface tells requests apart by eighths of a pixel, so each phase
// keeps its own picture.
constexpr float kFinePhases = 4;

constexpr float kUnderlineDrop = 0.15f;
constexpr float kUnderlineThickness = 0.09f;

/// A spread underlay is soft: this many ever fatter, fainter pictures on top of each other.
constexpr int kSoftLayers = 3;

}  // namespace

class TextMesh::Builder {
 public:
  Builder(const ShapedText& shaped, const TextLayout& layout, const TextMaterial& material,
          float density, bool everyDigit = false)
      : shaped_(shaped),
        layout_(layout),
        material_(material),
        density_(density),
        everyDigit_(everyDigit) {}

  // Can be called only on an expiring builder, because it moves the quads out.
  std::vector<Quad> Build() && {
    for (const auto pass :
         {&Builder::AddUnderlay, &Builder::AddUnderline, &Builder::AddOutline, &Builder::AddFace}) {
      for (const TextLine& line : layout_.lines.lines) {
        for (size_t i = line.begin; i < line.end; ++i) (this->*pass)(i);
      }
    }
    return std::move(quads_);
  }

 private:
  const SpanStyle& StyleOf(size_t i) const { return shaped_.text.StyleOf(i); }
  float SizeOf(size_t i) const { return StyleOf(i).size * layout_.scale; }
  float OnPixel(float length) const { return std::round(length * density_) / density_; }

  // A span's material replaces the text's as a whole; the two aren't merged field by field.
  const TextMaterial& MaterialOf(size_t i) const {
    return StyleOf(i).material ? *StyleOf(i).material : material_;
  }

  /// A quad without a place, in the colour that the letters have.
  Quad FaceQuad(size_t i) const {
    // The material's fill wins over the span's colour. With neither, the quad is white and marked
    // Label, so that Paint gives it the label's colour.
    const std::optional<Color> own = MaterialOf(i).fill ? MaterialOf(i).fill : StyleOf(i).color;
    return {.color = own.value_or(kWhite), .tint = own ? Tint::Own : Tint::Label};
  }

  void Add(size_t i, Quad quad) {
    const float alpha = StyleOf(i).alpha;
    // Backings fade with the square: at a span alpha of 0.5 the face keeps 0.5 of its alpha and
    // the outline 0.25.
    quad.color.a *= quad.tint == Tint::Backing ? alpha * alpha : alpha;
    quads_.push_back(std::move(quad));
  }

  /// `spread` and `shift` are fractions of the font size.
  void AddLetter(size_t i, Quad quad, float spread = 0, Vec2 shift = {}) {
    const TextItem& item = shaped_.text.items[i];
    if (item.IsIcon()) return;
    // A letter of size 400 at density 2 gets 256 / 400 = 0.64, so its picture is made at size 256.
    // AddGlyph divides by the same density, which stretches the quad back to the full size.
    const float density = std::min(density_, kLargestLetter / SizeOf(i));
    const float size = SizeOf(i) * density;
    const float phases = size < kFineSpacingBelow ? kFinePhases : 1;
    const Vec2 pen = (layout_.pens[i] + shift * SizeOf(i)) * density;
    // With four phases a pen at 10.3 goes to 10.25, which is whole pixel 10 and phase 0.25.
    // Rounding comes before the floor, so 10.9 becomes pixel 11 with phase 0 and the phase never
    // reaches 1. Vertically letters start on whole pixels.
    const float x = std::round(pen.x * phases) / phases;
    const Vec2 whole(std::floor(x), std::round(pen.y));
    if (everyDigit_ && item.code >= U'0' && item.code <= U'9') {
      // These are exactly the phases that the rounding above can give, so the pictures asked for
      // here are the ones a later text of the same size finds in the typeface's cache. A small
      // digit adds 10 * 4 = 40 requests, a large one 10.
      for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        for (int phase = 0; phase < static_cast<int>(phases); ++phase)
          AddGlyph(i, quad, {digit, size, spread * size, phase / phases}, whole, density);
      }
      return;
    }
    AddGlyph(i, std::move(quad), {item.code, size, spread * size, x - whole.x}, whole, density);
  }

  /// With its pen at `whole` device pixels.
  void AddGlyph(size_t i, Quad quad, const GlyphRequest& request, Vec2 whole, float density) {
    const Glyph glyph = Typeface::Get().Picture(request);
    if (!glyph.sprite) return;
    const Vec2 corner = whole + glyph.offset;
    quad.sprite = glyph.sprite;
    quad.rect = {corner / density, (corner + glyph.sprite.Size()) / density};
    Add(i, std::move(quad));
  }

  void AddUnderlay(size_t i) {
    const TextMaterial& material = MaterialOf(i);
    if (material.underlayColor.a <= 0) return;
    const int layers = material.underlaySpread > 0 ? kSoftLayers : 1;
    // The widest and faintest layer goes first. With an underlay alpha of 0.6 the three layers
    // have alpha 0.2, 0.3 and 0.6, at the full spread, two thirds and one third of it. The
    // outline's width is added to each, or the outline would hide the underlay's edge.
    for (int layer = layers; layer > 0; --layer) {
      const Color color = material.underlayColor.WithAlpha(material.underlayColor.a / layer);
      AddLetter(i, {.color = color, .tint = Tint::Backing},
                material.outlineWidth + material.underlaySpread * layer / layers,
                material.underlayOffset);
    }
  }

  void AddUnderline(size_t i) {
    const SpanStyle& style = StyleOf(i);
    if (!style.underline) return;
    // An underline colour of its own keeps the default tint, Own; otherwise the line follows the
    // letter, label colour included.
    Quad quad = style.underlineColor ? Quad{.color = *style.underlineColor} : FaceQuad(i);
    const Vec2 pen = layout_.pens[i];
    // Y grows upwards, so the line hangs below the pen, and a wide outline pushes it further down.
    const float top =
        OnPixel(pen.y - (kUnderlineDrop + MaterialOf(i).outlineWidth / 2) * SizeOf(i));
    // At least one device pixel: at size 5 and density 1 the thickness of 0.45 would round to 0
    // and the line would vanish.
    const float thickness = std::max(OnPixel(kUnderlineThickness * SizeOf(i)), 1 / density_);
    quad.rect = {{OnPixel(pen.x), top - thickness},
                 {OnPixel(pen.x + shaped_.advances[i] * layout_.scale), top}};
    Add(i, std::move(quad));
  }

  void AddOutline(size_t i) {
    const TextMaterial& material = MaterialOf(i);
    if (material.outlineWidth <= 0) return;
    // This is a whole fattened letter, not a ring; the face drawn later covers its middle.
    AddLetter(i, {.color = material.outlineColor, .tint = Tint::Backing}, material.outlineWidth);
  }

  void AddFace(size_t i) {
    const TextItem& item = shaped_.text.items[i];
    if (!item.IsIcon()) return AddLetter(i, FaceQuad(i));
    // An icon's advance includes a margin on both sides, which is taken off its width here. The
    // tint stays Own, so the label's colour fades an icon but doesn't dye it.
    const float advance = shaped_.advances[i] * layout_.scale;
    const Vec2 centre = layout_.pens[i] + Vec2(advance / 2, kMiddle * SizeOf(i));
    const Vec2 size(advance - 2 * kIconMargin * SizeOf(i), kIconHeight * SizeOf(i));
    Add(i, {.sprite = shaped_.text.icons[item.icon], .rect = Rect::Around(centre, size)});
  }

  // Borrowed from the caller, so a builder must not outlive the statement that makes it when given
  // temporaries.
  const ShapedText& shaped_;
  const TextLayout& layout_;
  const TextMaterial& material_;
  float density_;
  bool everyDigit_;
  std::vector<Quad> quads_;
};

TextMesh::TextMesh(const ShapedText& shaped, const TextLayout& layout, const TextMaterial& material,
                   float density)
    : quads_(Builder(shaped, layout, material, density).Build()) {}

TextMesh TextMesh::EveryDigit(const ShapedText& shaped, const TextLayout& layout,
                              const TextMaterial& material, float density) {
  TextMesh mesh;
  mesh.quads_ = Builder(shaped, layout, material, density, true).Build();
  return mesh;
}

void TextMesh::Paint(Painter& painter, Vec2 origin, Color labelColor) const {
  const Color fade = kWhite.WithAlpha(labelColor.a);
  for (const Quad& quad : quads_) {
    // Both factors carry the label's alpha. A backing is multiplied by it once more below, so at a
    // label alpha of 0.5 it keeps a quarter.
    Color color = quad.color * (quad.tint == Tint::Label ? labelColor : fade);
    if (quad.tint == Tint::Backing) color.a *= labelColor.a;
    painter.Draw(quad.sprite, {quad.rect.min + origin, quad.rect.max + origin}, color);
  }
}

}  // namespace engine
