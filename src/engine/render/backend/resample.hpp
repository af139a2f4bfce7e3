#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/backend/texture_form.hpp"

namespace engine {

class Pixels;

/// Which form of a texture is kept in a page.
struct TextureVariant {
  /// Each step up halves the resolution; each step below 0 doubles it, keeping pixels square.
  int level = 0;
  TextureForm form = TextureForm::Picture;

  int Scaled(int side) const {
    return level < 0 ? side << -level : (side + (1 << level) - 1) >> level;
  }
};

/// The variant's premultiplied RGBA bytes, inside a one-pixel border that repeats its edge so that
/// filtering never reaches a neighbour in the page.
std::vector<uint8_t> Resample(const Pixels& source, TextureVariant variant);

}  // namespace engine
