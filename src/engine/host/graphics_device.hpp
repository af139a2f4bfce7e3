#pragma once

#include <string>
#include <vector>

#include "engine/host/sdl.hpp"
#include "engine/render/pixels.hpp"

namespace engine {

class Batch;

/// Draws the scene with a window's graphics hardware, or with its software stand-in.
class GraphicsDevice {
 public:
  /// The device keeps the pages of `batch`'s atlas: the batch may serve no other device.
  GraphicsDevice(SDL_Window& window, Batch& batch);

  /// Shows the scene in `viewport` (device pixels from the top left), with bars around it.
  void Present(const SDL_Rect& viewport);
  /// Draws the scene off the screen, at `scale` pixels to a unit.
  Pixels Capture(float scale);

  /// Of the window, in device pixels.
  SDL_Point OutputSize() const;
  std::string Name() const;

 private:
  void Draw(float scale);
  void UploadTextures();
  SDL_Texture* Page(int index);
  sdl::Owned<SDL_Texture> CreateTexture(SDL_TextureAccess access, int width, int height);

  Batch& batch_;
  sdl::Owned<SDL_Renderer> renderer_;
  std::vector<sdl::Owned<SDL_Texture>> pages_;
};

}  // namespace engine
