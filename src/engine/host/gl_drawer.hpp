#pragma once

#include <array>
#include <cstdint>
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
/// copy, one texel to a pixel, until its place, its page or the target changes. The copy is stored
/// blue first where the context can, and quads reach the driver whole and in step, six indices
/// apart: a software rasteriser fills such rectangles far more cheaply.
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

  /// A texture that the calls draw from: a page of the atlas, whose sides are powers of two and
  /// in which every texture has a border. Made and deleted by the drawer, for its caller.
  struct Page {
    unsigned name = 0;
    int width = 0;
    int height = 0;
  };
  /// A page whose texels are yet to be uploaded, filtered to the nearest texel with `point`. It
  /// changes nothing of the drawer's, and where it makes pages aside (`MakesPagesAside`) it reads
  /// nothing of it but the context's functions, so another thread may then call it in a context
  /// that shares the renderer's textures, and `Finish` before the page is used.
  Page MakePage(int width, int height, bool point) const;
  /// Waits until the current context has done all that it was asked.
  void Finish() const;
  /// Whether the driver makes a page without holding the textures of every context that shares
  /// them while it clears the page's memory: then another thread can make pages while frames are
  /// drawn.
  bool MakesPagesAside() const;
  /// Puts the bytes, four to a texel from the top left, into the `texels` of `page`.
  void Upload(const Page& page, const SDL_Rect& texels, std::span<const uint8_t> bytes);
  /// Copies all the rows that `from` holds into the same rows of `to`, which is as wide and at
  /// least as high, and sends the copy to the driver at once.
  void CopyRows(const Page& from, const Page& to);
  void DeletePage(const Page& page);
  /// Draws into the renderer's target within its viewport, after what the renderer has queued,
  /// and leaves the renderer's state as it was. `pageOf` gives a call's page. Gives the number of
  /// draw calls made, which can be more than `calls`.
  int Draw(std::span<const Batch::DeviceVertex> vertices, std::span<const int> indices,
           std::span<const Batch::Call> calls, const std::function<Page(int page)>& pageOf);
  /// Makes the copy of a picture that the calls draw, if it has none that holds it, by drawing the
  /// picture as it would come out on the target into a texture as large as the target's viewport.
  void Prepare(std::span<const Batch::DeviceVertex> vertices, std::span<const int> indices,
               std::span<const Batch::Call> calls, const std::function<Page(int page)>& pageOf);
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
                              std::span<const int> indices, const Target& target,
                              const Page& page) const;
  /// Draws `indices` in parts that a software rasteriser takes whole.
  void DrawTriangles(std::span<const int> indices) const;
  /// Calls `draw` with `texture` as the target, within `viewport`, without blending or scissors,
  /// and then the target as it was. False, drawing nothing, where the driver cannot draw into it.
  bool DrawInto(unsigned texture, const SDL_Rect& viewport, const std::function<void()>& draw);
  void DropCopy();

  SDL_Renderer& renderer_;
  std::unique_ptr<Functions> gl_;
  std::unique_ptr<Programs> programs_;
  unsigned vertexBuffer_ = 0;
  /// The pages' format, red or blue first.
  unsigned pageFormat_ = 0;
  /// A picture's copy's format: blue first where the context can, as a software rasteriser fills
  /// the cheaper way only from those; none where the driver cannot draw into a texture.
  unsigned copyFormat_ = 0x1908;  // GL_RGBA
  /// The size that the copy's texture has been given.
  SDL_Point copySize_{};
  /// The framebuffer through which the drawer draws into textures.
  unsigned textureTarget_ = 0;
  /// Texels on their way to pages stored blue first.
  std::vector<uint32_t> swapped_;
  std::optional<Copy> copy_;
};

}  // namespace engine
