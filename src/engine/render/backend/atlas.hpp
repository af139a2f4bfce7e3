#pragma once

#include <optional>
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

  /// Where a texture lies in a page, in pixels, without its border.
  struct Slot {
    int page, x, y, width, height;
  };

  struct Upload {
    Texture texture;
    TextureVariant variant;
    Slot slot;
  };

  /// Starts afresh when the pages have filled up, mostly with things no longer in view.
  void BeginFrame();

  /// `density` is the number of the texture's pixels that fall on one of the device's.
  Slot Place(const Texture& texture, float density, TextureForm form);

  TextureFilter PageFilter(int page) const { return pages_[page].filter; }

  /// What has been placed or edited since the last call.
  std::vector<Upload> TakeUploads();

 private:
  struct Shelf {
    int y, height, usedWidth;
  };

  struct Page {
    TextureFilter filter;
    std::vector<Shelf> shelves{};

    std::optional<Slot> Allocate(int index, int width, int height);
  };

  struct Entry {
    Slot slot;
    uint32_t version;
  };

  Slot Allocate(TextureFilter filter, int width, int height);
  int PagesInUse() const;

  std::vector<Page> pages_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::unordered_map<uint64_t, Upload> uploads_;
  /// The pages that a single frame has been seen to need.
  int pageAllowance_ = 1;
  bool fresh_ = true;
};

}  // namespace engine
