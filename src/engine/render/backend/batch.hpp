#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/render/backend/atlas.hpp"
#include "engine/render/backend/occlusion.hpp"

namespace engine {

/// One frame's triangles, ready for a device, and the atlas that they refer to.
class Batch {
 public:
  /// A corner in screen units. Its colour is premultiplied, so an alpha of 0 adds light.
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  struct DeviceVertex {
    float x, y;  ///< In device pixels from the top left.
    std::array<uint8_t, 4> rgba;
    float u, v;  ///< Within the page.

    bool operator==(const DeviceVertex&) const = default;
  };

  /// A run of indices that is drawn alike.
  struct Call {
    /// `kPlain` for plain colours, drawn without a texture.
    int page;
    size_t firstIndex;
    size_t indexCount;
    /// False when every triangle is opaque, so that nothing beneath need be read.
    bool blended = true;
    /// The only device pixels that it may change, when it has such bounds.
    std::optional<Occlusion::Span> clip;
    /// Indices of triangles that draw a whole picture, of which this call draws a part.
    struct Run {
      size_t firstIndex;
      size_t indexCount;

      bool operator==(const Run&) const = default;
    };
    /// When the call draws part of one large upright picture whose pixels are all white at their
    /// own opacity, the triangles that draw all of it: a device draws those once, untinted, to
    /// keep a copy of them as they come out, and then the call from that copy pixel for pixel,
    /// which costs a software rasteriser less than filtering. Without a copy it draws these
    /// within the call's clip instead of the call's own triangles, which may leave out a clear
    /// middle that they would round otherwise.
    std::optional<Run> picture;

    bool operator==(const Call&) const = default;
  };
  static constexpr int kPlain = -1;

  /// `deviceScale` is in device pixels to a screen unit.
  void Begin(float deviceScale, float screenHeight, Color background);
  /// The device pixels that the frames go to, where the screen reaches a fraction of a pixel
  /// beyond them: pieces are cut at their edges. A corner beyond them, however near, sends a
  /// software rasteriser's calls through its clipper, which hands on the triangles one by one,
  /// to be filled the dearer way.
  void SetTarget(Vec2 pixels) { target_ = pixels; }

  /// Adds what `clip` leaves of a convex quad within `bounds`. Cut here, masks cost no draw call.
  void AddQuad(const std::array<Corner, 4>& corners, const Rect& bounds, const Rect& clip,
               const Atlas::Slot& slot);
  /// Once the last quad is in, leaves out each polygon that opaque rectangles in front of it hide
  /// wholly, and draws those that need no texture or no blending without, where that is worth a
  /// call. The frame looks exactly as it would without.
  void End();

  /// While painting ahead, textures are placed in the atlas (see `Atlas::SetPaintingAhead`) and no
  /// triangles are kept.
  void SetPaintingAhead(bool ahead, std::span<const int> rowsHeld = {});
  bool PaintsAhead() const { return ahead_; }

  /// Whether this frame draws the triangles and background that the frame last kept drew. Then it
  /// looks the same, unless the pages have changed since.
  bool RepeatsKept() const;
  /// Keeps this frame to compare the next ones with.
  void Keep();

  /// The nearest screen point that lies on a corner of a device pixel.
  Vec2 Snap(Vec2 screenPoint) const;

  float DeviceScale() const { return deviceScale_; }
  Color Background() const { return background_; }
  /// Whether any pixel of the background shows once the frame has ended, or opaque rectangles
  /// paint them all.
  bool BackgroundShows() const { return backgroundShows_; }
  Atlas& GetAtlas() { return atlas_; }
  std::span<const DeviceVertex> Vertices() const { return vertices_; }
  std::span<const int> Indices() const { return indices_; }
  std::span<const Call> Calls() const { return calls_; }

 private:
  /// A polygon of the frame: its run of indices, and how it covers the pixels.
  struct Piece {
    int page;
    size_t firstIndex;
    size_t indexCount;
    /// In device pixels, as are its bounds.
    float area;
    Rect bounds;
    /// The part of its bounds that it fills all of, if it is an upright rectangle or all but one.
    std::optional<Rect> filled;
    /// Its texture and corners are fully opaque.
    bool opaque;
    /// Its colour alone makes it: one for all its corners, on a white texture.
    bool plain;
    /// Device pixels in the middle that it leaves as they are, which are worth calls around them.
    Occlusion::Span hole;
    /// Its texture is white at each pixel's own opacity.
    bool whiteShades;
    /// Of a piece with a hole in one colour whose texture is white shades, its whole clear
    /// middle, and the texture's pixel at the low and at the high edge along each axis.
    const Atlas::ClearShape* clear = nullptr;
    std::array<Vec2, 2> texels{};
  };

  /// The pixels of a large rectangle whose texture is clear in the middle that it leaves as they
  /// are, if they are many.
  /// The texture's pixels at the edges go to `texels`.
  Occlusion::Span HoleOf(const Rect& bounds, size_t first, const Atlas::Slot& slot,
                         std::array<Vec2, 2>& texels) const;
  /// Adds calls for a piece with a hole around the hole, of `indices`, where its run lies.
  void AddAroundHole(const Piece& piece, std::span<const int> indices);
  /// Adds a call for a piece with a clear shape that leaves out all of it, by triangles of its
  /// own that a device draws from a copy of the piece, one texel to a pixel: filtered, another
  /// division into triangles could round otherwise.
  void AddAroundClearShape(const Piece& piece, std::span<const int> indices);

  /// Leaves out each opaque polygon of the background's colour that lies over nothing drawn: a
  /// frame whose background shows is cleared to that colour already.
  void LeaveOutBackground(std::vector<bool>& hidden) const;

  /// The ways to draw a piece. Opaque pieces need not read what lies beneath them, plain ones
  /// need no texture.
  enum Way : uint8_t { kTexturedBlended, kTexturedOpaque, kPlainBlended, kPlainOpaque, kWays };

  /// Makes calls of the pieces that are not hidden, each drawn as cheaply as all of its pieces
  /// allow, so long as that saves more than another call costs.
  void PlanCalls(const std::vector<bool>& hidden);

  /// A polygon that a cut made, as `cut` tells, has its corners within a sliver of the target's
  /// edges on them.
  void AddPolygon(std::span<const Corner> corners, const Atlas::Slot& slot, bool cut = false);

  Atlas atlas_;
  float deviceScale_ = 1;
  float screenHeight_ = 0;
  Vec2 target_{HUGE_VALF};
  /// Of the screen, in its units, what the target shows.
  Rect shown_;
  Color background_;
  bool backgroundShows_ = true;
  bool ahead_ = false;
  std::vector<DeviceVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Call> calls_;
  std::vector<Piece> pieces_;
  Occlusion occlusion_;
  std::vector<bool> hidden_;
  /// What planning the calls works with, kept for its room.
  struct Plan {
    std::vector<size_t> shown;
    std::vector<std::array<float, kWays>> least;
    std::vector<std::array<Way, kWays>> before;
    std::vector<Way> ways;
    std::vector<int> indices;
  };
  Plan plan_;

  struct Frame {
    Color background;
    std::vector<DeviceVertex> vertices;
    std::vector<int> indices;
    std::vector<Call> calls;
  };
  Frame kept_;
};

}  // namespace engine
