#pragma once

#include "core/data/ore/ore_data.hpp"

namespace engine {
class Image;
}

namespace game {

/// Shows `sprite`, a picture of the whole square of `shape`, in `image`, whose box is sized for a
/// shape of the usual side. Its cells are as large as such a shape's, smaller only where the
/// covered ones would not fit, and the covered cells sit in the middle of the box. Mirroring the
/// image keeps them there.
void ShowShape(Image& image, const OreShapeInfo& shape, const Sprite& sprite);

}  // namespace game
