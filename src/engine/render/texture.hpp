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

  int Width() const;
  int Height() const;
  TextureFilter Filter() const;

  /// A copy of the pixels.
  Pixels Read() const;
  /// The pixels, to change them; the next frame shows the result. Do not keep the reference.
  Pixels& Edit();

  /// Never the same for two textures.
  uint64_t Id() const;
  /// Grows with every `Edit`.
  uint32_t Version() const;

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};

}  // namespace engine
