#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/host/sdl.hpp"
#include "engine/render/backend/batch.hpp"

namespace engine {

/// Draws a batch's calls with OpenGL ES 2 in the renderer's own context, straight from the batch's
/// vertices and indices, with a program for each kind of call: plain colours, textures drawn as
/// they are, and textures tinted by their corners' colours, whose long stretches of untinted
/// triangles are drawn as they are. A software rasteriser spends less on a pixel of the simpler
/// programs; the pixels are those of the renderer's own drawing. A large picture of white shades
/// is drawn once into a copy as it comes out (`Batch::Call::picture`), and from then on from that
/// copy, one texel to a pixel, until its place, its page or the target changes.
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
  /// Before the target is cleared for the calls, makes the copy of a picture that they draw, if it
  /// has none that holds it. It draws into the target's viewport.
  void Prepare(std::span<const Batch::DeviceVertex> vertices, std::span<const int> indices,
               std::span<const Batch::Call> calls,
               const std::function<SDL_Texture*(int page)>& pageTexture);
  /// Drops a copy drawn from `texels` of a page, which have changed.
  void Forget(int page, const SDL_Rect& texels);

 private:
  /// Where the calls go.
  struct Target {
    SDL_Rect viewport{};
    bool toTexture = false;
    int outputHeight = 0;

    /// Of the target's rows from its bottom, the lowest of `height` rows from `y` down the
    /// viewport.
    int LowestRow(int y, int height) const;
  };
  /// A picture as it came out on a target, untinted.
  struct Copy {
    int page = 0;
    unsigned pageName = 0;
    Target target;
    /// Those of its triangles, without their colours.
    std::vector<Batch::DeviceVertex> corners;
    /// Those of the page that it was drawn from.
    SDL_Rect texels{};
    unsigned name = 0;

    /// Whether it holds the same pixels.
    bool operator==(const Copy& other) const;
  };

  Target CurrentTarget() const;
  /// Sets the viewport, the vertices, the blending and the programs' transforms for `target`.
  void SetUp(const Target& target, std::span<const Batch::DeviceVertex> vertices) const;
  /// What the copy of the picture that `call` draws from would be, if it draws from one.
  std::optional<Copy> CopyFor(const Batch::Call& call,
                              std::span<const Batch::DeviceVertex> vertices,
                              std::span<const int> indices, const Target& target, unsigned pageName,
                              SDL_Texture* page) const;

  /// The name of the texture in the context, which it sets to repeat at its edges.
  unsigned PrepareTexture(SDL_Texture* texture);

  SDL_Renderer& renderer_;
  std::unique_ptr<Functions> gl_;
  std::unique_ptr<Programs> programs_;
  unsigned vertexBuffer_ = 0;
  std::optional<Copy> copy_;
};

}  // namespace engine
