#pragma once

namespace engine {

/// What is taken from a texture when it is drawn.
enum class TextureForm {
  Picture,
  /// White wherever the picture has colour.
  Silhouette,
  /// The silhouette without the picture's dark outlines and shadows.
  Face,
};

}  // namespace engine
