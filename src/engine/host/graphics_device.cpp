#include "engine/host/graphics_device.hpp"

#include "engine/base/log.hpp"
#include "engine/host/window_setup.hpp"
#include "engine/render/backend/batch.hpp"
#include "engine/render/backend/scene_painter.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

constexpr int kPixelBytes = 4;
constexpr Color kBarColor = Color::Hex(0x150e12);

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  const auto [red, green, blue, alpha] = color.ToBytes();
  SDL_SetRenderDrawColor(renderer, red, green, blue, SDL_ALPHA_OPAQUE);
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

}  // namespace

GraphicsDevice::GraphicsDevice(SDL_Window& window, Batch& batch)
    : batch_(batch), renderer_(CreateRenderer(window)) {}

void GraphicsDevice::Present(const SDL_Rect& viewport) {
  SetDrawColor(renderer_.get(), kBarColor);
  SDL_RenderClear(renderer_.get());
  SDL_RenderSetViewport(renderer_.get(), &viewport);
  Draw(viewport.w / Screen::Width());
  SDL_RenderPresent(renderer_.get());
}

Pixels GraphicsDevice::Capture(float scale) {
  Pixels pixels(RoundToInt(Screen::Width() * scale), RoundToInt(Screen::Height() * scale));
  const auto target = CreateTexture(SDL_TEXTUREACCESS_TARGET, pixels.Width(), pixels.Height());
  sdl::Require(SDL_SetRenderTarget(renderer_.get(), target.get()) == 0,
               "The screen cannot be captured");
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
  UploadTextures();
  SetDrawColor(renderer_.get(), batch_.Background());
  SDL_RenderFillRect(renderer_.get(), nullptr);

  constexpr int kStride = sizeof(Batch::DeviceVertex);
  for (const Batch::Call& call : batch_.Calls()) {
    const Batch::DeviceVertex& first = batch_.Vertices().front();
    SDL_RenderGeometryRaw(renderer_.get(), Page(call.page), &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.rgba.data()), kStride, &first.u,
                          kStride, static_cast<int>(batch_.Vertices().size()),
                          &batch_.Indices()[call.firstIndex], static_cast<int>(call.indexCount),
                          sizeof(int));
  }
}

void GraphicsDevice::UploadTextures() {
  for (const Atlas::Upload& upload : batch_.GetAtlas().TakeUploads()) {
    Guarded([&] {
      const std::vector<uint8_t> bytes = Resample(upload.texture.Read(), upload.variant);
      const SDL_Rect bordered{upload.slot.x - 1, upload.slot.y - 1, upload.slot.width + 2,
                              upload.slot.height + 2};
      SDL_UpdateTexture(Page(upload.slot.page), &bordered, bytes.data(), kPixelBytes * bordered.w);
    });
  }
}

SDL_Texture* GraphicsDevice::Page(int index) {
  while (static_cast<int>(pages_.size()) <= index) {
    const bool point =
        batch_.GetAtlas().PageFilter(static_cast<int>(pages_.size())) == TextureFilter::Point;
    pages_.push_back(CreateTexture(SDL_TEXTUREACCESS_STATIC, Atlas::kPageSide, Atlas::kPageSide));
    SDL_SetTextureBlendMode(pages_.back().get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(pages_.back().get(),
                            point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  return pages_[index].get();
}

sdl::Owned<SDL_Texture> GraphicsDevice::CreateTexture(SDL_TextureAccess access, int width,
                                                      int height) {
  sdl::Owned<SDL_Texture> texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
  sdl::Require(texture != nullptr, "A texture cannot be made");
  return texture;
}

}  // namespace engine
