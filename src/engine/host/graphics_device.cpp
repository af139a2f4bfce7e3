#include "engine/host/graphics_device.hpp"

#include "engine/base/log.hpp"
#include "engine/host/window_setup.hpp"
#include "engine/render/backend/batch.hpp"
#include "engine/render/backend/scene_painter.hpp"
#include "engine/render/paint_ahead.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

constexpr int kPixelBytes = 4;
constexpr Color kBarColor = Color::Hex(0x150e12);
/// A page of the atlas starts with this many rows: 4 MiB.
constexpr int kFirstPageHeight = 256;
/// Below this many rows, 16 MiB, a page is made twice as high ahead once half of its rows are in
/// use: the first frames of a screen add more rows at once than fifteen sixteenths leave, and
/// doubling so small a page costs little.
constexpr int kSmallPageHeight = 1024;

/// The rows that a page would hold for so many in use: a power of two.
int HeightFor(int rows) {
  int height = kFirstPageHeight;
  while (height < rows) height *= 2;
  return height;
}
/// Milliseconds since it was made or last asked.
class Stopwatch {
 public:
  double Lap() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count();
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  const auto [red, green, blue, alpha] = color.ToBytes();
  SDL_SetRenderDrawColor(renderer, red, green, blue, SDL_ALPHA_OPAQUE);
}

}  // namespace

GraphicsDevice::GraphicsDevice(SDL_Window& window, Batch& batch)
    : batch_(batch),
      renderer_(CreateRenderer(window)),
      drawer_(*renderer_),
      presenter_(window, *renderer_) {}

GraphicsDevice::~GraphicsDevice() {
  for (const GlDrawer::Page& page : pages_) {
    if (page.name) drawer_.DeletePage(page);
  }
}

bool GraphicsDevice::Present(const SDL_Rect& viewport, bool again) {
  spent_ = {};
  drawCalls_ = 0;
  Stopwatch watch;
  batch_.SetTarget(Vec2(viewport.w, viewport.h));
  ScenePainter::Paint(batch_, viewport.w / Screen::Width());
  spent_.paint = watch.Lap();
  const bool sameViewport = SDL_RectEquals(&viewport, &shownViewport_);
  ++frame_;
  const bool changed = UploadTextures(false);
  spent_.uploads = watch.Lap();
  // Pages change only by uploads, so a frame with the same triangles, none of whose pages has
  // changed, looks the same.
  if (!changed && !again && sameViewport && batch_.RepeatsKept()) return false;
  const SDL_Point output = OutputSize();
  const bool wholeWindow =
      viewport.x == 0 && viewport.y == 0 && viewport.w == output.x && viewport.h == output.y;
  presenter_.BeforeDrawing();
  if (!wholeWindow) {
    SetDrawColor(renderer_.get(), kBarColor);
    SDL_RenderClear(renderer_.get());
  }
  SDL_RenderSetViewport(renderer_.get(), &viewport);
  DrawPainted(wholeWindow);
  spent_.draw = watch.Lap();
  presenter_.Present();
  spent_.present = watch.Lap();
  batch_.Keep();
  changed_.assign(changed_.size(), false);
  shownViewport_ = viewport;
  return true;
}

void GraphicsDevice::PaintAhead(std::chrono::microseconds budget) {
  if (maker_ && maker_->Ordered() && maker_->Ready()) {
    const PageMaker::Order order = *maker_->Ordered();
    // A frame that outgrew it first made a higher one.
    if (pages_[order.index].height < order.height) {
      Grow(order.index, order.height);
    } else {
      drawer_.DeletePage(*maker_->Take());
    }
  }
  const auto end = std::chrono::steady_clock::now() + budget;
  // What earlier frames left, in pages that they did not draw from, goes up first.
  UploadTextures(false, Spare::EarlierFrames, end);
  batch_.SetPaintingAhead(true, RowsToPaintAhead());
  while (std::chrono::steady_clock::now() < end && PaintAhead::PaintNext(batch_))
    UploadTextures(false, Spare::Any, end);
  batch_.SetPaintingAhead(false);
  OrderPage();
  // Pages grow seldom: a maker with nothing to make would hold its thread, its context and their
  // memory for nothing. Ending one, and starting one again, each take a few milliseconds.
  if (maker_ && !maker_->Ordered()) maker_.reset();
}

void GraphicsDevice::OrderPage() {
  if (makerFailed_ || (maker_ && maker_->Ordered())) return;
  for (size_t index = 0; index < pages_.size(); ++index) {
    const GlDrawer::Page& page = pages_[index];
    // Painting ahead fills no more than seven eighths of the rows, so what is shown has taken
    // half the rest: a page grows just before it fills, as a whole page of memory more is a lot
    // to hold for what may never come, and making one takes a few frames. A small one grows
    // sooner. A page whose rows one tall texture reaches, such as the map in a page of its own,
    // has room beside it.
    const int64_t held = int64_t{page.height} * Atlas::kPageSide;
    const bool nearlyFull = page.height < kSmallPageHeight ? rows_[index] * 2 > page.height
                                                           : rows_[index] * 16 > page.height * 15;
    if (!page.name || page.height >= Atlas::kPageSide || !nearlyFull ||
        batch_.GetAtlas().CoveredTexels(static_cast<int>(index)) * 2 <= held)
      continue;
    if (!drawer_.MakesPagesAside()) {
      makerFailed_ = true;
      return;
    }
    if (!maker_) {
      try {
        maker_ = std::make_unique<PageMaker>(drawer_);
      } catch (const std::exception& error) {
        Log::Warning(std::string("Pages grow within frames: ") + error.what());
        makerFailed_ = true;
        return;
      }
    }
    const bool point =
        batch_.GetAtlas().PageFilter(static_cast<int>(index)) == TextureFilter::Point;
    maker_->Place({static_cast<int>(index), Atlas::kPageSide, page.height * 2, point});
    return;
  }
}

bool GraphicsDevice::GrowsPagesAhead() const { return drawer_.MakesPagesAside(); }

std::vector<int> GraphicsDevice::PageRows() const {
  std::vector<int> rows;
  for (const GlDrawer::Page& page : pages_) rows.push_back(page.height);
  return rows;
}

bool GraphicsDevice::HoldsPageMaker() const { return maker_ != nullptr; }

std::vector<int> GraphicsDevice::RowsToPaintAhead() const {
  std::vector<int> rows = PageRows();
  for (size_t index = 0; index < rows.size() && index < rows_.size(); ++index) {
    // A small page grows ahead long before it fills, for what is shown. A large one grows just
    // before, and painting ahead has the rows that it adds.
    const int inUse = HeightFor(rows_[index]);
    if (inUse < kSmallPageHeight) rows[index] = std::min(rows[index], inUse);
  }
  return rows;
}

Pixels GraphicsDevice::Capture(float scale) {
  Pixels pixels(RoundToInt(Screen::Width() * scale), RoundToInt(Screen::Height() * scale));
  const auto target = CreateTexture(SDL_TEXTUREACCESS_TARGET, pixels.Width(), pixels.Height());
  sdl::Require(SDL_SetRenderTarget(renderer_.get(), target.get()) == 0,
               "The screen cannot be captured");
  batch_.SetTarget(Vec2(pixels.Width(), pixels.Height()));
  Draw(scale);
  sdl::Require(SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                    pixels.Bytes().data(), kPixelBytes * pixels.Width()) == 0,
               "The screen cannot be read");
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  pixels.FlipRows();
  return pixels;
}

SDL_Point GraphicsDevice::OutputSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

std::string GraphicsDevice::Name() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

void GraphicsDevice::Draw(float scale) {
  ScenePainter::Paint(batch_, scale);
  UploadTextures(true);
  DrawPainted(true);
}

void GraphicsDevice::DrawPainted(bool wholeTarget) {
  const std::span<const Batch::DeviceVertex> vertices = FitToPages();
  const auto pageOf = [&](int page) { return PageOf(page); };
  drawer_.Prepare(vertices, batch_.Indices(), batch_.Calls(), pageOf);
  SetDrawColor(renderer_.get(), batch_.Background());
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  // A clear costs a software rasteriser far less than a quad over every pixel, but it ignores
  // the viewport, so it only serves when the picture fills the target. Neither is needed where
  // opaque rectangles paint every pixel.
  drawCalls_ = 0;
  if (batch_.BackgroundShows() && wholeTarget) {
    SDL_RenderClear(renderer_.get());
  } else if (batch_.BackgroundShows()) {
    SDL_RenderFillRect(renderer_.get(), nullptr);
    drawCalls_ = 1;
  }

  drawCalls_ += drawer_.Draw(vertices, batch_.Indices(), batch_.Calls(), pageOf);
}

bool GraphicsDevice::UploadTextures(bool all, Spare spare,
                                    std::chrono::steady_clock::time_point until) {
  std::vector<Atlas::Upload> taken = batch_.GetAtlas().TakeUploads();
  // Each page grows at most once a frame, to the rows that its slots reach.
  for (const Atlas::Upload& upload : taken) {
    if (static_cast<int>(rows_.size()) <= upload.slot.page) rows_.resize(upload.slot.page + 1);
    int& rows = rows_[upload.slot.page];
    rows = std::max(rows, upload.slot.y + upload.slot.height + 1);
  }
  for (size_t page = 0; page < rows_.size(); ++page) PageOf(static_cast<int>(page));
  // What painting ahead placed may go up in any frame; what a frame placed, in the frames after.
  const uint64_t stamp = batch_.PaintsAhead() ? 0 : frame_;
  // Grown, a vector would copy the uploads, bytes and all, rather than move them: the maths
  // library's vectors in their slots do not promise to move without throwing.
  waiting_.reserve(waiting_.size() + taken.size());
  for (Atlas::Upload& upload : taken) waiting_.push_back({std::move(upload), stamp});

  std::vector<bool> drawn(pages_.size());
  for (const Batch::Call& call : batch_.Calls()) {
    if (call.page == Batch::kPlain) continue;
    if (static_cast<int>(drawn.size()) <= call.page) drawn.resize(call.page + 1);
    drawn[call.page] = true;
  }
  const auto spares = [&](const Waiting& waiting) {
    if (spare == Spare::None || std::chrono::steady_clock::now() >= until) return false;
    return spare == Spare::Any || waiting.frame < frame_;
  };
  changed_.resize(std::max(pages_.size(), drawn.size()));
  std::vector<Waiting> left;
  left.reserve(waiting_.size());
  for (Waiting& waiting : waiting_) {
    const size_t page = waiting.upload.slot.page;
    if (!all && (page >= drawn.size() || !drawn[page]) && !spares(waiting)) {
      left.push_back(std::move(waiting));
      continue;
    }
    Upload(waiting.upload);
    // Painting ahead fills only room that nothing shown uses.
    if (waiting.frame != 0) changed_.at(page) = true;
  }
  waiting_ = std::move(left);
  for (size_t page = 0; page < drawn.size(); ++page) {
    if (drawn[page] && changed_[page]) return true;
  }
  return false;
}

void GraphicsDevice::Upload(Atlas::Upload& upload) {
  Guarded([&] {
    if (upload.bytes.empty()) {
      upload.bytes = Resample(upload.texture.Read(), upload.variant);
      upload.look.reset();
    }
    const std::vector<uint8_t>& bytes = upload.bytes;
    if (!upload.look) upload.look = Atlas::Look::Of(bytes, {upload.slot.width, upload.slot.height});
    batch_.GetAtlas().Describe(upload, *upload.look);
    const SDL_Rect bordered{upload.slot.x - 1, upload.slot.y - 1, upload.slot.width + 2,
                            upload.slot.height + 2};
    drawer_.Upload(PageOf(upload.slot.page), bordered, bytes);
    drawer_.Forget(upload.slot.page, bordered);
  });
}

const GlDrawer::Page& GraphicsDevice::PageOf(int index) {
  while (static_cast<int>(pages_.size()) <= index) pages_.emplace_back();
  if (static_cast<int>(rows_.size()) <= index) rows_.resize(index + 1);
  const GlDrawer::Page& page = pages_[index];
  if (page.name && page.height >= rows_[index]) return page;
  Grow(index, std::min(std::max(page.height, HeightFor(rows_[index])), Atlas::kPageSide));
  return page;
}

void GraphicsDevice::Grow(int index, int height) {
  GlDrawer::Page& page = pages_[index];
  const GlDrawer::Page grown = NewPage(index, height);
  if (page.name) {
    try {
      drawer_.CopyRows(page, grown);
    } catch (...) {
      drawer_.DeletePage(grown);
      throw;
    }
    drawer_.DeletePage(page);
  }
  page = grown;
}

GlDrawer::Page GraphicsDevice::NewPage(int index, int height) {
  // Whatever is left of its making costs less than making another. One too low is left to the
  // maker, and dropped once made.
  if (maker_ && maker_->Ordered() && maker_->Ordered()->index == index &&
      maker_->Ordered()->height >= height)
    return *maker_->Take();
  const bool point = batch_.GetAtlas().PageFilter(index) == TextureFilter::Point;
  return drawer_.MakePage(Atlas::kPageSide, height, point);
}

std::span<const Batch::DeviceVertex> GraphicsDevice::FitToPages() {
  const std::span<const Batch::DeviceVertex> placed = batch_.Vertices();
  vertices_.assign(placed.begin(), placed.end());
  for (const Batch::Call& call : batch_.Calls()) {
    if (call.page == Batch::kPlain) continue;
    // Both heights are powers of two, so the scaling is exact.
    const float stretch = static_cast<float>(Atlas::kPageSide) / PageOf(call.page).height;
    for (const int index : batch_.Indices().subspan(call.firstIndex, call.indexCount))
      vertices_[index].v = placed[index].v * stretch;
    if (!call.picture) continue;
    for (const int index :
         batch_.Indices().subspan(call.picture->firstIndex, call.picture->indexCount))
      vertices_[index].v = placed[index].v * stretch;
  }
  return vertices_;
}

sdl::Owned<SDL_Texture> GraphicsDevice::CreateTexture(SDL_TextureAccess access, int width,
                                                      int height) {
  sdl::Owned<SDL_Texture> texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
  sdl::Require(texture != nullptr, "A texture cannot be made");
  return texture;
}

}  // namespace engine
