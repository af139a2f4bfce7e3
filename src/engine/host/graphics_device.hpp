#pragma once

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "engine/host/gl_drawer.hpp"
#include "engine/host/page_maker.hpp"
#include "engine/host/sdl.hpp"
#include "engine/host/window_presenter.hpp"
#include "engine/render/backend/batch.hpp"
#include "engine/render/pixels.hpp"

namespace engine {

/// Draws the scene with a window's graphics hardware, or with its software stand-in.
class GraphicsDevice {
 public:
  /// The device keeps the pages of `batch`'s atlas: the batch may serve no other device.
  GraphicsDevice(SDL_Window& window, Batch& batch);
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  /// Shows the scene in `viewport` (device pixels from the top left), with bars around it, unless
  /// it would look exactly as the window does already. `again` shows it whatever it looks like, for
  /// a window whose pixels were lost. Returns whether it showed the scene.
  bool Present(const SDL_Rect& viewport, bool again = false);
  /// Of a frame, for painting ahead: little enough to keep a busy frame within its time.
  static constexpr auto kPaintAheadBudget = std::chrono::microseconds(2000);
  /// Puts what the game is about to show into the pages (`PaintAhead`) for about `budget`, with
  /// the scale of the frame last shown, and shows nothing. A window does it after each frame that
  /// follows its first. Painting ahead fills seven eighths of the rows that a page holds. Once
  /// what is shown has filled half the rest, or half of a page of fewer than 1024 rows, a page
  /// twice as high is made on a thread of its own, where the driver can do that while frames are
  /// drawn (`GrowsPagesAhead`), and takes the page's place when it is ready. What a page of fewer
  /// than 1024 rows grows by is left to what is shown. The thread ends when painting ahead finds
  /// no page ordered.
  void PaintAhead(std::chrono::microseconds budget = kPaintAheadBudget);
  /// What the last `Present` spent, in milliseconds of wall time, for a breakdown of a slow frame.
  struct Spent {
    double paint = 0;
    double uploads = 0;
    /// Handing the calls to the renderer.
    double draw = 0;
    /// Until the renderer has shown them.
    double present = 0;
  };
  const Spent& LastSpent() const { return spent_; }
  /// The draw calls that the last `Present` made, none when it showed nothing new.
  int LastDrawCalls() const { return drawCalls_; }
  /// Uploads placed by frames that did not draw from their pages, which wait for one that does or
  /// for time to spare while painting ahead.
  int WaitingUploads() const { return static_cast<int>(waiting_.size()); }
  /// Whether the driver lets pages be made ahead of need; else they grow within the frames that
  /// need them.
  bool GrowsPagesAhead() const;
  /// Whether a thread for making pages ahead is running.
  bool HoldsPageMaker() const;
  /// The rows that the device holds of each page of the atlas.
  std::vector<int> PageRows() const;
  /// Draws the scene off the screen, at `scale` pixels to a unit.
  Pixels Capture(float scale);

  /// Of the window, in device pixels.
  SDL_Point OutputSize() const;
  std::string Name() const;

 private:
  void Draw(float scale);
  /// `wholeTarget` when the viewport covers all of the window or texture drawn to.
  void DrawPainted(bool wholeTarget);
  /// An upload that waits, for a frame that draws from its page or for time to spare.
  struct Waiting {
    Atlas::Upload upload;
    /// The frame that left it, or 0 when any frame may upload it when there is time.
    uint64_t frame;
  };
  enum class Spare { None, EarlierFrames, Any };

  /// Uploads, in their order, what waits for the pages that the frame draws from, or for all of
  /// them with `all`; then the rest that `spare` allows, until `until`. A frame that draws nothing
  /// from a page, such as one dark all over, leaves what it placed there to the frames after it.
  /// Returns whether a page that the frame draws from has changed since the screen last showed
  /// the scene.
  bool UploadTextures(bool all, Spare spare = Spare::None,
                      std::chrono::steady_clock::time_point until = {});
  void Upload(Atlas::Upload& upload);
  /// A page of the atlas, as wide as the atlas's and at least as high as the rows that its slots
  /// have reached, a power of two: grown, keeping what it holds, when the atlas has outgrown it.
  const GlDrawer::Page& PageOf(int index);
  /// Replaces page `index` with one `height` rows high that holds the same texels.
  void Grow(int index, int height);
  /// The page made ahead for `index`, if it is at least `height` rows high; else a new one.
  GlDrawer::Page NewPage(int index, int height);
  /// Orders a page twice as high for the first whose rows in use have passed fifteen sixteenths,
  /// beyond what painting ahead may fill, or half of a page of fewer than 1024 rows, and whose
  /// texels are half covered, unless one is ordered.
  void OrderPage();
  /// Of each page, the rows that painting ahead may fill seven eighths of: those that it holds, or,
  /// while the rows in use would fit a page of fewer than 1024 rows, the rows of that page, fewer
  /// once it has grown ahead of need.
  std::vector<int> RowsToPaintAhead() const;
  /// The atlas's texture coordinates, as fractions of the pages that the device has.
  std::span<const Batch::DeviceVertex> FitToPages();
  sdl::Owned<SDL_Texture> CreateTexture(SDL_TextureAccess access, int width, int height);

  Batch& batch_;
  sdl::Owned<SDL_Renderer> renderer_;
  GlDrawer drawer_;
  WindowPresenter presenter_;
  /// Started by painting ahead, once a page must grow, and let go by painting ahead once nothing
  /// is ordered; none where it cannot start.
  std::unique_ptr<PageMaker> maker_;
  bool makerFailed_ = false;
  std::vector<GlDrawer::Page> pages_;
  /// The rows that the atlas has used of each page.
  std::vector<int> rows_;
  std::vector<Batch::DeviceVertex> vertices_;
  std::vector<Waiting> waiting_;
  /// The pages that uploads changed since the screen last showed the scene.
  std::vector<bool> changed_;
  uint64_t frame_ = 0;
  SDL_Rect shownViewport_{};
  Spent spent_;
  int drawCalls_ = 0;
};

}  // namespace engine
