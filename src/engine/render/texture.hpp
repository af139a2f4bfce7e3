#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/pixels.hpp"

namespace engine {

enum class TextureFilter { Smooth, Point };

/// A shared handle to pixels that can be drawn; null by default. Make as many small ones as you
/// like: the renderer packs those in view into shared pages. No side may exceed 2000 pixels.
class Texture {
 public:
  Texture() = default;
  explicit Texture(Pixels pixels, TextureFilter filter = TextureFilter::Point);
  /// A transparent texture to paint with `Edit`.
  Texture(int width, int height, TextureFilter filter = TextureFilter::Point);
  /// A smooth texture that keeps no pixels: `produce` is called whenever they are needed, which
  /// in a test without screenshots is never.
  static Texture Deferred(int width, int height, std::function<Pixels()> produce);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Texture&) const = default;

  int Width() const { return data_ ? data_->width : 0; }
  int Height() const { return data_ ? data_->height : 0; }
  TextureFilter Filter() const { return data_ ? data_->filter : TextureFilter::Smooth; }

  /// A copy of the pixels.
  Pixels Read() const;
  /// The pixels, to change them; the next frame shows the result. Do not keep the reference.
  Pixels& Edit();

  /// Never the same for two textures.
  uint64_t Id() const { return data_ ? data_->id : 0; }
  /// Grows with every `Edit`.
  uint32_t Version() const { return data_ ? data_->version : 0; }

 private:
  friend class Atlas;

  /// Where an atlas last placed the texture, for it to find the place again without a search;
  /// what the numbers mean is the atlas's own business.
  struct AtlasMark {
    uint64_t pass = 0;
    uint64_t key = 0;
    size_t entry = 0;
  };

  struct Data {
    Data(int widthIn, int heightIn, TextureFilter filterIn);

    int width;
    int height;
    TextureFilter filter;
    uint64_t id;
    uint32_t version = 0;
    AtlasMark mark{};
    Pixels pixels;
    std::function<Pixels()> produce;
  };

  std::shared_ptr<Data> data_;
};

}  // namespace engine
