#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/resample.hpp"
#include "engine/render/texture.hpp"

namespace engine {

/// Finds room in large pages for the textures that are being drawn, each at about the resolution
/// it is shown at. Sprites, glyphs and run-time textures share the pages, so a frame is usually
/// one draw call. The atlas only plans: pixels are touched when a device takes the uploads.
class Atlas {
 public:
  static constexpr int kPageSide = 4096;

  Atlas() = default;
  /// Textures mark where they lie in one atlas, which a copy would share.
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  /// Where the middle of a texture is clear, as a polygon of points from its top row to its
  /// bottom in the slot's pixels: filtering anywhere within it reaches only clear pixels.
  struct ClearShape {
    struct Row {
      float y, left, right;
    };
    std::vector<Row> rows;
  };

  /// What the pixels of a slot are like, as far as the device that holds them has told.
  struct Look {
    /// Every one is fully opaque.
    bool opaque = false;
    /// Every one is opaque white, so that the slot changes nothing that it is drawn with.
    bool white = false;
    /// Every one is white at its own opacity, so that any of its channels tells it whole.
    bool whiteShades = false;
    /// A large rectangle of them about the middle that are wholly clear, in the slot's pixels from
    /// its first row and column; empty if there is none.
    Rect hole;
    /// The whole clear middle, of which `hole` is the largest rectangle, if it has one.
    std::shared_ptr<const ClearShape> clear;

    /// Of premultiplied RGBA bytes, `size` pixels with a border of one around them.
    static Look Of(std::span<const uint8_t> bytes, Cell size);
  };

  /// Where a texture lies in a page, in pixels, without its border.
  struct Slot {
    int page, x, y, width, height;
    Look look;
  };

  struct Upload {
    Texture texture;
    TextureVariant variant;
    Slot slot;
    /// The variant's bordered bytes, when they were made ahead; else the device makes them.
    std::vector<uint8_t> bytes{};
    /// What those bytes are like, when they were made ahead.
    std::optional<Look> look{};
  };

  /// Starts afresh when the pages have filled up, mostly with things no longer in view.
  void BeginFrame();

  /// `density` is the number of the texture's pixels that fall on one of the device's. The slot
  /// stays where it is until the next frame begins.
  const Slot& Place(const Texture& texture, float density, TextureForm form);

  /// While painting ahead, a texture is placed only where it fits in the pages in use, within seven
  /// eighths of the rows given for each (`rowsHeld`, by page: those that a device holds, or fewer)
  /// and three quarters of a whole page, so that what is not shown yet neither makes the pages
  /// start afresh nor takes more memory. One that does not fit is skipped.
  void SetPaintingAhead(bool ahead, std::span<const int> rowsHeld = {});
  /// Those placed or edited and not yet taken.
  int PendingUploads() const { return static_cast<int>(uploads_.size()); }

  TextureFilter PageFilter(int page) const { return pages_[page].filter; }
  /// The texels of a page that lie below the tops of what it holds, used or passed over: no more
  /// than its width times the rows in use, and far less beside a single tall texture.
  int64_t CoveredTexels(int page) const;

  /// What has been placed or edited since the last call.
  std::vector<Upload> TakeUploads();
  /// Makes the bytes of what waits to be uploaded, and tells what they are like, so that a device
  /// need only copy them. It touches no device, and so can run on another thread while the device
  /// starts.
  void PrepareUploads();
  /// Tells the slot of an upload what the pixels that the device took are like.
  void Describe(const Upload& upload, Look look);

 private:
  /// A stretch of a page's columns that are free from row `y` down.
  struct Span {
    int x, y, width;
  };

  /// Each texture goes as near the top as it fits, the leftmost of such places, so that the rows in
  /// use, which are what a device holds, stay as few as the textures allow.
  struct Page {
    TextureFilter filter;
    /// From left to right across the page, once anything is placed.
    std::vector<Span> skyline{};

    bool InUse() const { return !skyline.empty(); }
    /// Within the first `rows` rows.
    std::optional<Slot> Allocate(int index, int width, int height, int rows);
  };

  struct Entry {
    Slot slot;
    uint32_t version;
  };

  std::optional<Slot> Allocate(TextureFilter filter, int width, int height);
  int PagesInUse() const;

  /// Numbers each start afresh, of every atlas, so that a texture's mark names the one it was
  /// made in.
  static uint64_t NewPass();

  std::vector<Page> pages_;
  /// In the order placed, so that a texture's mark can name one; grows only, until a fresh start.
  std::deque<Entry> entries_;
  /// Of each entry, by texture and variant.
  std::unordered_map<uint64_t, size_t> entryIndices_;
  uint64_t pass_ = NewPass();
  std::unordered_map<uint64_t, Upload> uploads_;
  /// The pages that a single frame has been seen to need.
  int pageAllowance_ = 1;
  bool fresh_ = true;
  bool ahead_ = false;
  std::vector<int> rowsHeld_;
};

}  // namespace engine
