#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/host/sdl.hpp"
#include "engine/render/backend/batch.hpp"

namespace engine {

/// Draws a batch's calls with OpenGL ES 2 in the renderer's own context, straight from the batch's
/// vertices and indices, with a program for each kind of call: plain colours, textures drawn as
/// they are, and textures tinted by their corners' colours, whose long stretches of untinted
/// triangles are drawn as they are. A software rasteriser spends less on a pixel of the simpler
/// programs; the pixels are those of the renderer's own drawing.
class GlDrawer {
 public:
  /// `renderer` must draw with OpenGL ES 2, and outlive the drawer.
  explicit GlDrawer(SDL_Renderer& renderer);
  ~GlDrawer();
  GlDrawer(const GlDrawer&) = delete;
  GlDrawer& operator=(const GlDrawer&) = delete;

  /// The context's functions and the programs, known only to the drawer's code.
  struct Functions;
  struct Programs;

  /// Draws into the renderer's target within its viewport, after what the renderer has queued,
  /// and leaves the renderer's state as it was. `pageTexture` gives the texture of a call's page,
  /// whose sides are powers of two, and in which every texture has a border. Gives the number of
  /// draw calls made, which can be more than `calls`.
  int Draw(std::span<const Batch::DeviceVertex> vertices, std::span<const int> indices,
           std::span<const Batch::Call> calls,
           const std::function<SDL_Texture*(int page)>& pageTexture);

 private:
  /// The name of the texture in the context, which it sets to repeat at its edges.
  unsigned PrepareTexture(SDL_Texture* texture);

  SDL_Renderer& renderer_;
  std::unique_ptr<Functions> gl_;
  std::unique_ptr<Programs> programs_;
  unsigned vertexBuffer_ = 0;
};

}  // namespace engine
