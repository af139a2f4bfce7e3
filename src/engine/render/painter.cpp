/*
 * Turns drawing calls in the graphic's own pixels into quads with texture coordinates and colours.
 * Plain, sliced, tiled and free-form drawing all end in `Paint`, which gets the quads with the
 * scale at which they show the sprite. A `Blend` material diverts plain and tiled drawing to its
 * own two textures. The transform and clip in `setup_` are shared state: `ClipTo` and
 * `UseSceneSpace` change them for whatever is drawn afterwards.
 */
#include "engine/render/painter.hpp"

#include <vector>

#include "engine/render/backend/batch.hpp"
#include "engine/render/material_properties.hpp"

namespace engine {
namespace {

constexpr Rect kWholeSprite{{0, 0}, {1, 1}};
/// Keeps a mistaken tile size from stalling the game.
constexpr float kSmallestTile = 4;

// Corners run from the minimum along the bottom edge and back along the top, so corners 0 and 2
// lie opposite each other.
std::array<Vertex, 4> MakeQuad(Rect rect, Rect uv, Color bottom, Color top) {
  return {{{rect.min, uv.min, bottom},
           {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom},
           {rect.max, uv.max, top},
           {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top}}};
}

/// Of a sprite whose `part` is shown at `shown` pixels.
float SpriteScale(const Sprite& sprite, Vec2 part, Vec2 shown) {
  // The left half of a sprite 100 wide, shown 100 pixels wide, gives 100 / (0.5 * 100) = 2. The
  // lower limit avoids dividing by zero for an empty part, and the axis that is stretched more
  // decides.
  const Vec2 scale = glm::abs(shown) / glm::max(glm::abs(part) * sprite.Size(), 1e-3f);
  return std::max(scale.x, scale.y);
}

/// Where the three bands of a nine-slice begin and end along one axis.
struct Bands {
  // From 0 to 100 with borders of 10 and 20, a sprite side of 40 and scale 1, positions are 0, 10,
  // 80, 100 and uv 0, 0.25, 0.5, 1. The scale moves only the positions; uv stays tied to the
  // sprite.
  Bands(float from, float to, float low, float high, float spriteSide, float scale)
      : position{from, from + low * scale, to - high * scale, to},
        uv{0, low / spriteSide, 1 - high / spriteSide, 1} {}

  std::array<float, 4> position;
  std::array<float, 4> uv;
};

}  // namespace

// Keeps a reference to the material's properties, so their block must outlive the painter.
Painter::Painter(Batch& batch, const Setup& setup, const Material& material, Rect area)
    : batch_(batch), setup_(setup), material_(material.GetProperties()), area_(area) {
  if (material_.kind == Material::Kind::Mirror) {
    // Maps x to min + max - x before the move to the screen: in an area from 10 to 30, x = 12
    // lands at 28.
    setup_.toScreen = setup_.toScreen * Affine{{-1, 0}, {0, 1}, {area.min.x + area.max.x, 0}};
  }
}

void Painter::Fill(Rect rect, Color color) { Draw({}, rect, color); }

void Painter::Draw(const Sprite& sprite, Rect rect, Color color) {
  if (material_.kind == Material::Kind::Blend) return DrawTiled(sprite, rect, color);
  DrawPart(sprite, rect, kWholeSprite, color);
}

void Painter::DrawPart(const Sprite& sprite, Rect rect, Rect uv, Color color) {
  const Quad quad = MakeQuad(rect, uv, color, color);
  Paint(sprite, {&quad, 1}, SpriteScale(sprite, uv.Size(), rect.Size()));
}

void Painter::DrawSliced(const Sprite& sprite, Rect rect, Color color, float borderScale) {
  const Slice slice = sprite.Borders();
  if (slice == Slice{}) return Draw(sprite, rect, color);
  if (rect.IsEmpty()) return;
  // One scale for both axes keeps round corners round on a rectangle too small for them.
  const Vec2 room =
      rect.Size() / glm::max(Vec2(slice.left + slice.right, slice.bottom + slice.top), 1e-3f);
  // Borders of 20 and 20 on a rectangle 30 wide leave room for 0.75, so each shrinks to 15 and the
  // middle band is empty. An axis without borders gets a huge room and sets no limit.
  const float scale = std::min({borderScale, room.x, room.y});
  const Bands columns(rect.min.x, rect.max.x, slice.left, slice.right, sprite.Size().x, scale);
  const Bands rows(rect.min.y, rect.max.y, slice.bottom, slice.top, sprite.Size().y, scale);
  std::array<Quad, 9> quads;
  for (size_t i = 0; i < quads.size(); ++i) {
    const size_t x = i % 3;
    const size_t y = i / 3;
    quads[i] = MakeQuad(
        {{columns.position[x], rows.position[y]}, {columns.position[x + 1], rows.position[y + 1]}},
        {{columns.uv[x], rows.uv[y]}, {columns.uv[x + 1], rows.uv[y + 1]}}, color, color);
  }
  Paint(sprite, quads, borderScale);
}

void Painter::DrawTiled(const Sprite& sprite, Rect rect, Color color, float tileScale, Vec2 part) {
  if (material_.kind != Material::Kind::Blend)
    return Tile(sprite, rect, tileScale, color, color, part);
  // The bottom texture goes down first at full strength; the top one then covers it, from
  // transparent at the bottom edge to full at the top. The order matters, since the later tiles
  // hide the earlier.
  Tile(material_.tex1, rect, tileScale, color, color);
  Tile(material_.tex0, rect, tileScale, color.WithAlpha(0), color);
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vertex, 4>& corners) {
  // A free quad may have no upright sides to measure, so the diagonal from corner 0 to corner 2
  // stands for both axes, in uv and in position alike.
  const auto span = [&](Vec2 Vertex::* member) {
    const float length = glm::distance(corners[0].*member, corners[2].*member);
    return Vec2(length, length);
  };
  Paint(sprite, {&corners, 1}, SpriteScale(sprite, span(&Vertex::uv), span(&Vertex::position)));
}

void Painter::ClipTo(Rect rect) {
  // An intersection can only narrow the clip. Work on a copy of the painter if later drawing needs
  // the wider one.
  setup_.clip = setup_.clip.Intersection(setup_.toScreen.Bounds(rect));
}

void Painter::UseSceneSpace() { setup_.toScreen = setup_.sceneToScreen; }

float Painter::DeviceScale() const {
  return batch_.DeviceScale() *
         std::max(glm::length(setup_.toScreen.xAxis), glm::length(setup_.toScreen.yAxis));
}

Vec2 Painter::Snap(Vec2 position) const {
  // The rounding happens on the screen, and only the difference comes back, as a vector, so that
  // the transform's translation does not enter into it.
  const Vec2 onScreen = setup_.toScreen.Apply(position);
  return position + setup_.toScreen.Inverse().ApplyToVector(batch_.Snap(onScreen) - onScreen);
}

Rect Painter::VisibleRect() const { return setup_.toScreen.Inverse().Bounds(setup_.clip); }

void Painter::Tile(const Sprite& sprite, Rect rect, float tileScale, Color bottom, Color top,
                   Vec2 part) {
  const Rect visible = rect.Intersection(VisibleRect());
  if (visible.IsEmpty()) return;
  // Without a sprite, one tile covers the whole rectangle.
  const Vec2 tile = sprite ? glm::max(sprite.Size() * tileScale, kSmallestTile) : rect.Size();
  // Only tiles that reach into the visible part are built. With tiles of 50 and a visible stretch
  // from 60 to 130, first is 1 and end is 3.
  const Cell first(glm::floor((visible.min - rect.min) / tile));
  const Cell end(glm::ceil((visible.max - rect.min) / tile));
  const auto colorAt = [&](float y) {
    return Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, y));
  };
  // Both sides of `part` must exceed the smallest tile, or tiles stay whole. A tile of 100 in
  // pieces of 30 takes four, the last only 10 wide.
  const Vec2 piece =
      glm::all(glm::greaterThan(part, Vec2(kSmallestTile))) ? glm::min(part, tile) : tile;
  const Cell pieces(glm::ceil(tile / piece));
  // Kept for its room: painting does not come back here before it is done with them.
  static thread_local std::vector<Quad> quads;
  quads.clear();
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 corner = rect.min + Vec2(x, y) * tile;
      const Vec2 limit = glm::min(corner + tile, rect.max);
      for (int row = 0; row < pieces.y; ++row) {
        for (int column = 0; column < pieces.x; ++column) {
          const Rect cut{corner + Vec2(column, row) * piece,
                         glm::min(corner + Vec2(column + 1, row + 1) * piece, limit)};
          if (cut.IsEmpty()) continue;
          // Measuring uv against the full tile crops a tile at the edge instead of squeezing it:
          // 30 of 50 pixels end at 0.6. Colours are taken at the cut's own heights, so the fade
          // spans the rectangle, not each tile.
          quads.push_back(MakeQuad(cut, {(cut.min - corner) / tile, (cut.max - corner) / tile},
                                   colorAt(cut.min.y), colorAt(cut.max.y)));
        }
      }
    }
  }
  Paint(sprite, quads, tileScale);
}

}  // namespace engine
