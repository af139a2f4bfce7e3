#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

/// Sprite pixels to one world unit. Under a canvas a pixel is one unit.
inline constexpr float kPixelsPerWorldUnit = 128;

/// The borders of a nine-slice sprite, in pixels.
struct Slice {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Slice&) const = default;
};

/// A picture with a size and a pivot. A cheap handle, null by default, compared by identity.
class Sprite {
 public:
  Sprite() = default;
  /// Covers the whole texture, one pixel to a pixel.
  explicit Sprite(const Texture& texture, Vec2 pivot = {0.5f, 0.5f});
  Sprite(const Texture& texture, Vec2 size, Vec2 pivot, Slice slice = {}, std::string name = {});

  /// The baked sprite "family/name". An unknown name logs an error and gives a null sprite; the
  /// empty name just gives a null sprite. No pixels are read until the sprite is drawn.
  static Sprite Load(std::string_view name);
  static bool Exists(std::string_view name);
  /// The baked sprites whose names start with `prefix`, sorted.
  static std::vector<std::string> Names(std::string_view prefix = {});
  /// "name_0", "name_1", ... for as long as they exist.
  static std::vector<Sprite> LoadFrames(std::string_view name);
  /// A plain white square of one world unit, to be tinted.
  static Sprite White();

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Empty for a sprite made at run time.
  const std::string& Name() const;
  /// In pixels; zero for a null sprite.
  Vec2 Size() const { return data_ ? data_->size : Vec2(0); }
  /// 0..1 from the bottom left.
  Vec2 Pivot() const { return data_ ? data_->pivot : Vec2(0.5f); }
  Slice Borders() const { return data_ ? data_->slice : Slice{}; }
  /// `GetTexture().Read()` gives the source pixels.
  const Texture& GetTexture() const { return data_ ? data_->texture : kNoTexture; }

 private:
  struct Data {
    Texture texture{};
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Slice slice{};
    std::string name{};
  };
  /// A null sprite's.
  static const Texture kNoTexture;

  std::shared_ptr<const Data> data_;
};

inline constinit const Texture Sprite::kNoTexture{};

}  // namespace engine
