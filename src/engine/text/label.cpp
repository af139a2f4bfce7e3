/*
 * Takes a label's text through stages: resolved, shaped into letters, laid out in its box, and
 * built into a mesh. Setters only lower the cache's stage to the last one that still holds and ask
 * for a redraw; Shaped, Fitted and Paint then redo what is missing. Each stage calls the one
 * before it, so a query such as LinkAt works before the first paint. The const methods write to
 * the cache through its pointer, and the references they return are to that one cache, which later
 * calls may change.
 */
#include "engine/text/label.hpp"

#include "engine/render/painter.hpp"
#include "engine/render/redraw.hpp"
#include "engine/render/screen.hpp"
#include "engine/text/text_mesh.hpp"
#include "engine/text/typeface.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 1;
constexpr float kLeastDensity = 1.0f / 64;
constexpr float kDensityTolerance = 0.001f;

/// Links are small targets for a finger, so each reaches a little beyond its letters.
constexpr float kLinkReach = 0.15f;

// The tolerance is relative to the first density: at 2 it is 0.002, so 2.001 counts as the same
// and 2.01 does not.
bool SameDensity(float a, float b) { return std::abs(a - b) <= kDensityTolerance * a; }

/// The next density up on a coarse ladder, so that a label that is being scaled draws its letters
/// a few times only.
float CoarseDensity(float density) { return std::exp2(std::ceil(2 * std::log2(density)) / 2); }

Rect ItemRect(const ShapedText& shaped, const TextLayout& layout, size_t item) {
  // The pens are already at the fitted scale, while the font size and the advances are as shaped
  // and have to be scaled here.
  const float size = shaped.text.StyleOf(item).size * layout.scale;
  const Vec2 pen = layout.pens[item];
  return {pen - Vec2(0, line_metrics::kDescent * size),
          pen + Vec2(shaped.advances[item] * layout.scale, line_metrics::kAscent * size)};
}

}  // namespace

/// The stages from a text to its quads. Each is worked out when it is first needed.
struct Label::Cache {
  enum class Stage { Text, Shaped, Fitted, Meshed };

  // The stage can only go down here: two setters in a row leave the lower of their stages, and a
  // label that has yet to be shaped stays so.
  void FallBackTo(Stage lastGood) {
    stage = std::min(stage, lastGood);
    Redraw::Ask();
  }

  void SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    FallBackTo(Stage::Text);
  }

  /// The size of the shaped text broken into lines at a width, as last measured.
  struct Measured {
    float width;
    float lineSpacing;
    Vec2 size;
  };

  Stage stage = Stage::Text;
  std::string text;
  // The revision of the source that the text was resolved from; empty forces the next Text call to
  // resolve it again.
  std::optional<uint64_t> sourceRevision;
  ShapedText shaped;
  std::optional<Measured> measured;
  // The box that the layout was made for, kept to notice a change of size.
  Rect box;
  TextLayout layout;
  TextMesh mesh;
  float meshDensity = 0;
  float paintedDensity = 0;
  int64_t paintedFrame = -1;
};

Label::Label() : cache_(std::make_unique<Cache>()) { raycastTarget = false; }

Label::~Label() = default;

Label& Label::SetText(std::string text) {
  // Without this, Text would go on resolving the old source over the new words.
  source_ = {};
  cache_->SetText(std::move(text));
  return *this;
}

Label& Label::SetText(LocString source) {
  // Text does not resolve an empty source, so the old words would stay if they were not cleared
  // here.
  if (source.IsEmpty()) cache_->SetText({});
  Source() = std::move(source);
  return *this;
}

const std::string& Label::Text() const {
  // Resolving waits until someone asks for the text. If the words come out the same, SetText keeps
  // the stage, and nothing is shaped or drawn anew.
  if (!source_.IsEmpty() && cache_->sourceRevision != source_.Revision()) {
    cache_->SetText(source_.Resolve());
    cache_->sourceRevision = source_.Revision();
  }
  return cache_->text;
}

std::string Label::PlainText() const { return Shaped().shaped.text.Plain(); }

LocString& Label::Source() {
  // The caller may change the source through the reference, so the text is marked for resolving
  // beforehand; nothing is resolved until Text is next called.
  Refresh();
  return source_;
}

Label& Label::SetVariable(std::string_view name, VariableValue value) {
  source_.Set(name, std::move(value));
  return *this;
}

void Label::Refresh() {
  cache_->sourceRevision.reset();
  Redraw::Ask();
}

Label& Label::SetFontSize(float size) {
  fontSize_ = std::max(size, kSmallestFontSize);
  cache_->FallBackTo(Cache::Stage::Text);
  return *this;
}

Label& Label::SetAutoSize(float min, float max) {
  minFontSize_ = std::max(min, kSmallestFontSize);
  // The largest size is the one the text is shaped at; fitting then only scales it down towards
  // the smallest.
  return SetFontSize(max);
}

Label& Label::SetAlign(TextAlign align) {
  align_ = align;
  cache_->FallBackTo(Cache::Stage::Shaped);
  return *this;
}

Label& Label::SetWrap(bool wrap) {
  wrap_ = wrap;
  cache_->FallBackTo(Cache::Stage::Shaped);
  return *this;
}

Label& Label::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  cache_->FallBackTo(Cache::Stage::Shaped);
  return *this;
}

Label& Label::SetRichText(bool rich) {
  rich_ = rich;
  cache_->FallBackTo(Cache::Stage::Text);
  return *this;
}

Label& Label::SetIcons(IconSheet icons) {
  icons_ = std::move(icons);
  cache_->FallBackTo(Cache::Stage::Text);
  return *this;
}

Label& Label::SetFontMaterial(const TextMaterial& material) {
  fontMaterial_ = material;
  // The material enters only when the mesh is built, so the shaped text and the layout still hold.
  cache_->FallBackTo(Cache::Stage::Fitted);
  return *this;
}

Label& Label::SetFontMaterial(std::string_view name) {
  return SetFontMaterial(TextMaterial::Named(name));
}

Label& Label::SetOutline(Color color, float width) {
  TextMaterial material = fontMaterial_;
  material.outlineColor = color;
  material.outlineWidth = width;
  return SetFontMaterial(material);
}

Vec2 Label::PreferredSize() const { return Measure(kUnlimitedWidth); }

float Label::PreferredHeight(float width) const {
  // Without wrapping, or at a width of zero or less, the text is measured as if it had all the
  // room it wants.
  return Measure(wrap_ && width > 0 ? width : kUnlimitedWidth).y;
}

Vec2 Label::Measure(float width) const {
  // Sizes are measured at the full font size, without the shrinking that Fitted may apply. Only
  // the last width is kept, so asking for two widths in turn breaks the lines each time.
  Cache& cache = Shaped();
  // A size fitter asks every frame, mostly of a text that has not changed.
  if (!cache.measured || cache.measured->width != width ||
      cache.measured->lineSpacing != lineSpacing_)
    cache.measured = {width, lineSpacing_, BreakLines(cache.shaped, width, lineSpacing_).size};
  return cache.measured->size;
}

float Label::FittedFontSize() const { return fontSize_ * Fitted().layout.scale; }

Vec2 Label::FittedSize() const {
  const TextLayout& layout = Fitted().layout;
  return layout.lines.size * layout.scale;
}

int Label::LineCount() const { return static_cast<int>(Fitted().layout.lines.lines.size()); }

bool Label::Overflows() const { return Fitted().layout.overflows; }

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
  const Cache& cache = Fitted();
  const RichText& text = cache.shaped.text;
  const Vec2 point = PixelsToScreen().Inverse().Apply(screenPoint);
  std::optional<std::string> nearest;
  // The reach shrinks to the distance of the best link so far, so the nearest one wins and the
  // first wins a tie. At a fitted size of 20 it starts at 3 pixels; a point inside a letter's box
  // has distance 0, which nothing later can beat.
  float reach = kLinkReach * FittedFontSize();
  for (size_t i = 0; i < text.items.size(); ++i) {
    if (text.StyleOf(i).link < 0) continue;
    const Rect rect = ItemRect(cache.shaped, cache.layout, i);
    const float distance = glm::distance(point, glm::clamp(point, rect.min, rect.max));
    if (distance >= reach) continue;
    reach = distance;
    nearest = text.links[text.StyleOf(i).link];
  }
  return nearest;
}

std::optional<Vec2> Label::LinkPosition(std::string_view id) const {
  const Cache& cache = Fitted();
  const RichText& text = cache.shaped.text;
  for (size_t i = 0; i < text.items.size(); ++i) {
    const int link = text.StyleOf(i).link;
    if (link < 0 || text.links[link] != id) continue;
    // The centre of the link's first item, not of the whole link, which may run over several
    // lines.
    return PixelsToScreen().Apply(ItemRect(cache.shaped, cache.layout, i).Centre());
  }
  return std::nullopt;
}

Vec2 Label::CaretPosition(int index) const {
  const std::vector<Vec2>& pens = Fitted().layout.pens;
  // An index below 0 takes the first pen and one past the end the last. The layout must hold at
  // least one pen, even for an empty text, as clamp needs a lower bound that is not above the
  // upper.
  const Vec2 pen = pens[std::clamp(index, 0, static_cast<int>(pens.size()) - 1)];
  return pen + Vec2(0, line_metrics::kMiddle * FittedFontSize());
}

bool Label::CanDraw(char32_t code) { return Typeface::Get().CanDraw(code); }

void Label::Paint(Painter& painter) {
  const float density = painter.DeviceScale();
  // Written as a negation so that a density that is not a number is refused too. The lower bound
  // also keeps zero away from the logarithm in CoarseDensity.
  if (!(density >= kLeastDensity) || Alpha() <= 0 || Text().empty()) return;

  Cache& cache = Fitted();
  // Scaling means that the label was painted in the frame just before at another density. After a
  // gap in painting, it is drawn at its exact density at once.
  const bool beingScaled =
      cache.paintedFrame == Clock::Frame() - 1 && !SameDensity(density, cache.paintedDensity);
  cache.paintedFrame = Clock::Frame();
  cache.paintedDensity = density;
  // Once the scaling stops, the next frame draws the letters sharp again.
  if (beingScaled) Redraw::Ask();

  // The ladder has two steps to each doubling: 1.2 is drawn at about 1.41 and 1.5 at 2. While the
  // density stays between two steps, the mesh is kept.
  const float wanted = beingScaled ? CoarseDensity(density) : density;
  if (cache.stage < Cache::Stage::Meshed || !SameDensity(wanted, cache.meshDensity)) {
    cache.mesh = TextMesh(cache.shaped, cache.layout, fontMaterial_, wanted);
    cache.meshDensity = wanted;
    cache.stage = Cache::Stage::Meshed;
  }
  // The colour is given at painting and is not part of the mesh, so a fade needs no new one.
  cache.mesh.Paint(painter, beingScaled ? Vec2() : painter.Snap({}), GetColor());
}

void Label::PaintAhead(Painter& painter) {
  const float density = painter.DeviceScale();
  if (!(density >= kLeastDensity)) return;
  const Color color = GetColor();
  const std::string& text = Text();
  // An empty text passes this test as well and goes on to the counts below.
  if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
    const Cache& cache = Fitted();
    return TextMesh::EveryDigit(cache.shaped, cache.layout, fontMaterial_, density)
        .Paint(painter, painter.Snap({}), color);
  }
  // A count, or an empty label, which is mostly one about to count: its digits as it grows by a
  // place or two, which may shrink them to fit.
  const float minScale = minFontSize_.value_or(fontSize_) / fontSize_;
  // For "42" this goes through 2, 3 and 4 places, and for an empty text through 1 and 2. Each
  // count is shaped and laid out on its own, so the label's cache keeps its real text.
  for (size_t places = std::max<size_t>(text.size(), 1); places <= text.size() + 2; ++places) {
    const ShapedText count(ParsePlainText(std::string(places, '0'), fontSize_));
    const TextLayout layout =
        LayOutText(count, {PixelRect(), align_, wrap_, lineSpacing_, minScale});
    TextMesh::EveryDigit(count, layout, fontMaterial_, density)
        .Paint(painter, painter.Snap({}), color);
  }
}

void Label::OnEnable() {
  Graphic::OnEnable();
  Refresh();
}

Label::Cache& Label::Shaped() const {
  const std::string& text = Text();
  if (cache_->stage < Cache::Stage::Shaped) {
    cache_->shaped = ShapedText(rich_ ? ParseRichText(text, fontSize_, icons_)
                                      : ParsePlainText(text, fontSize_));
    // The measured size belongs to the text that was just replaced.
    cache_->measured.reset();
    cache_->stage = Cache::Stage::Shaped;
  }
  return *cache_;
}

Label::Cache& Label::Fitted() const {
  Cache& cache = Shaped();
  const Rect box = PixelRect();
  // No setter tells of a change to the node's rectangle, so the box is compared at each call. A
  // new one lowers a meshed label to Fitted, and Paint then builds the mesh again.
  if (cache.stage < Cache::Stage::Fitted || box != cache.box) {
    // The least scale that fitting may use: sizes from 12 to 24 give 0.5. Without a smallest size
    // it is 1, and the text never shrinks.
    const float minScale = minFontSize_.value_or(fontSize_) / fontSize_;
    cache.layout = LayOutText(cache.shaped, {box, align_, wrap_, lineSpacing_, minScale});
    cache.box = box;
    cache.stage = Cache::Stage::Fitted;
  }
  return cache;
}

Affine Label::PixelsToScreen() const {
  const float unitsPerPixel = 1 / PixelsPerUnit();
  // Layout is in pixels and the node in units, so the point is first scaled down, by 0.5 at 2
  // pixels to the unit, and then taken from the node to the screen.
  return Screen::FromLocal(GetNode()) * Affine{{unitsPerPixel, 0}, {0, unitsPerPixel}, {}};
}

}  // namespace engine
